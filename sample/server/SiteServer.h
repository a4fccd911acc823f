#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sample {

/// Stands in for a content network and a cloud-table service: it serves a folder on loopback, and asks for
/// the sample's two credentials under "/tables/".
class SiteServer {
public:
    /// May answer a request in the server's place, and returns whether it has.
    using Interceptor = std::function<bool(const httplib::Request&, httplib::Response&)>;

    struct Options {
        /// 0 takes a free one.
        int port = 0;

        /// 0 sends at full speed.
        std::int64_t bytesPerSecond = 0;

        /// With both, the server speaks HTTPS.
        std::string certificateFile{};
        std::string privateKeyFile{};

        Interceptor interceptor{};
    };

    /// Is listening when it returns.
    SiteServer(std::filesystem::path site, Options options);
    ~SiteServer();

    const std::string& url() const { return _url; }

    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    void answer(const httplib::Request& request, httplib::Response& response);
    void sendFile(const std::filesystem::path& path, httplib::Response& response) const;

    std::filesystem::path _site;
    Options _options;
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::jthread _listener;
};

} // namespace sample
