#pragma once

#include "base/Error.h"
#include "engine/Service.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace tovrelin {

/// A request failed. The message holds the address and the cause.
struct HttpError : Error {
    HttpError(const std::string& url, const std::string& cause) : Error(url + ": " + cause) {}
};

struct HttpRequest {
    std::string url;

    /// A longer body fails the request.
    std::int64_t sizeLimit = 0;

    /// For the whole request, redirects included; zero leaves only the connect and stall time-outs.
    std::chrono::seconds timeLimit{0};

    /// Lines of the form "Name: value".
    std::vector<std::string> headers{};

    /// Whether the headers hold secrets. Such a request follows no redirect, and goes over plain HTTP only to
    /// this machine.
    bool confidential = false;
};

/// HTTP and HTTPS requests, for workers. Certificates are verified, only status 200 is a success, and a
/// server that takes 10 s to connect or stays silent for 10 s fails the request. The requests of one worker
/// reuse their connections.
class Http : public Service<Http> {
public:
    using Sink = std::function<void(std::string_view)>;

    /// `caFile` holds the certificates to trust; if it is empty, the system's are.
    explicit Http(std::string caFile);
    ~Http();

    /// Hands the body to `sink` piece by piece. Blocks, and gives up at once when `stop` is set.
    void stream(const HttpRequest& request, const std::stop_token& stop, const Sink& sink) const;

    std::string fetch(const HttpRequest& request, const std::stop_token& stop) const;

    /// Whether an address begins with "http://" or "https://".
    static bool isWebAddress(std::string_view address);

private:
    std::string _caFile;
};

} // namespace tovrelin
