#include "server/SiteServer.h"

#include "base/File.h"

#include <chrono>

namespace sample {

SiteServer::SiteServer(std::filesystem::path site, Options options)
    : _site(std::move(site)), _options(std::move(options)) {
    const bool secure = !_options.certificateFile.empty();
    _server = secure ? std::make_unique<httplib::SSLServer>(_options.certificateFile.c_str(),
                                                            _options.privateKeyFile.c_str())
                     : std::make_unique<httplib::Server>();
    _server->Get(".*", [this](const auto& request, auto& response) { answer(request, response); });

    // As a content network would: a connection serves a whole download, and small answers leave at once.
    _server->set_keep_alive_max_count(10'000);
    _server->set_tcp_nodelay(true);

    // By default the library lets two servers share a port, and each would then answer some of the requests.
    _server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const std::string host = "127.0.0.1";
    const int port = _options.port == 0 ? _server->bind_to_any_port(host)
                                        : (_server->bind_to_port(host, _options.port) ? _options.port : -1);
    if (port < 0) {
        throw tovrelin::Error("cannot listen on " + host + ':' + std::to_string(_options.port));
    }
    _url = (secure ? "https://" : "http://") + host + ':' + std::to_string(port);

    // A server that is not yet running would ignore the destructor's `stop`.
    _listener = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

SiteServer::~SiteServer() {
    _server->stop();
}

std::vector<std::string> SiteServer::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void SiteServer::answer(const httplib::Request& request, httplib::Response& response) {
    {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request.path);
    }
    if (_options.interceptor && _options.interceptor(request, response)) {
        return;
    }

    const std::filesystem::path path = std::filesystem::path(request.path).relative_path();
    const bool authorised = request.get_header_value("X-Application-Id") == "sample-application" &&
                            request.get_header_value("X-Rest-Key") == "sample-rest-key";
    if (!tovrelin::isPlainPath(path) || !std::filesystem::is_regular_file(_site / path)) {
        response.status = 404;
    } else if (*path.begin() == "tables" && !authorised) {
        response.status = 401;
    } else {
        sendFile(_site / path, response);
    }
}

void SiteServer::sendFile(const std::filesystem::path& path, httplib::Response& response) const {
    const auto file = std::make_shared<tovrelin::File>(tovrelin::File::open(path));
    const std::int64_t rate = _options.bytesPerSecond;
    std::vector<char> buffer(rate > 0 ? rate / 50 + 1 : 1 << 20);

    const auto sendPiece = [file, rate, buffer](std::size_t offset, std::size_t,
                                                httplib::DataSink& sink) mutable {
        const std::string_view piece = file->readAt(static_cast<std::int64_t>(offset), buffer);
        if (rate > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::ssize(piece) * 1'000'000 / rate));
        }
        return !piece.empty() && sink.write(piece.data(), piece.size());
    };
    response.set_content_provider(file->size(), "application/octet-stream", sendPiece);
}

} // namespace sample
