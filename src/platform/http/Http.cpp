#include "platform/http/Http.h"

#include "base/Owned.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <exception>

namespace tovrelin {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds patience{10};

/// Asks the library that will make the connection, so that no odd address can be read in two ways.
bool isLoopback(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* part = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = Owned<char, curl_free>(part).get();
    std::array<unsigned char, 4> bytes{};
    return host == "localhost" || host == "[::1]" ||
           (::inet_pton(AF_INET, host.c_str(), bytes.data()) == 1 && bytes[0] == 127);
}

/// The library keeps open connections in this handle. A worker has its thread to itself, so the requests of
/// one piece of work share a connection, which closes when the work ends.
CURLM* connectionsOfThisThread() {
    thread_local const Owned<CURLM, curl_multi_cleanup> connections(curl_multi_init());
    return connections.get();
}

class Transfer {
public:
    Transfer(const HttpRequest& request, const std::string& caFile, const Http::Sink& sink)
        : _request(request), _sink(sink) {
        for (const std::string& header : request.headers) {
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        }
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, request.confidential ? 0L : 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_CONNECTTIMEOUT, long{patience.count()});
        set(CURLOPT_TIMEOUT, long{request.timeLimit.count()});
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // giving up must not wait for a name lookup that hangs
        set(CURLOPT_BUFFERSIZE, 512L * 1024);
        set(CURLOPT_ERRORBUFFER, _errorText.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        set(CURLOPT_PREREQDATA, this);
        if (isLoopback(request.url)) {
            set(CURLOPT_PROXY, ""); // a proxy would carry the request off this machine
        }
        if (!caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        curl_multi_add_handle(_multi, _easy.get());
    }

    Transfer(Transfer&&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    void run(const std::stop_token& stop) {
        const std::stop_callback wakeUp(stop, [this] { curl_multi_wakeup(_multi); });
        while (advance()) {
            if (stop.stop_requested()) {
                fail("the request was given up");
            }
            // The library's own low-speed check averages over several seconds, and so notices a stall late.
            if (SteadyClock::now() - _lastActivity > patience) {
                fail(fmt::format("timed out: nothing arrived for {} s", patience.count()));
            }
            constexpr int longestSleepMs = 200;
            curl_multi_poll(_multi, nullptr, 0, longestSleepMs, nullptr);
        }

        if (_bodyError) {
            std::rethrow_exception(_bodyError);
        }
        int remaining = 0;
        const CURLMsg* outcome = curl_multi_info_read(_multi, &remaining);
        if (const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT; code != CURLE_OK) {
            fail(_errorText[0] != '\0' ? _errorText.data() : curl_easy_strerror(code));
        }
        requireSuccessStatus();
    }

private:
    void set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK) {
            fail(curl_easy_strerror(code));
        }
    }

    /// Returns whether the transfer goes on.
    bool advance() {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(_multi, &running); code != CURLM_OK) {
            fail(curl_multi_strerror(code));
        }
        return running > 0;
    }

    static int onConnected(void* transfer, char*, char*, int, int) {
        static_cast<Transfer*>(transfer)->_lastActivity = SteadyClock::now();
        return CURL_PREREQFUNC_OK;
    }

    /// An exception must not pass through the C library, so it is kept until `run` is back in charge.
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        try {
            self.receive({bytes, count});
            return count;
        } catch (...) {
            self._bodyError = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void receive(std::string_view bytes) {
        requireSuccessStatus();
        _received += std::ssize(bytes);
        if (_received > _request.sizeLimit) {
            fail(fmt::format("the body is longer than the {} bytes allowed", _request.sizeLimit));
        }
        _sink(bytes);
        _lastActivity = SteadyClock::now();
    }

    void requireSuccessStatus() const {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) {
            fail(fmt::format("the server answered with status {}", status));
        }
    }

    [[noreturn]] void fail(const std::string& cause) const { throw HttpError(_request.url, cause); }

    const HttpRequest& _request;
    const Http::Sink& _sink;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    Owned<curl_slist, curl_slist_free_all> _headers;
    CURLM* const _multi = connectionsOfThisThread();
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    SteadyClock::time_point _lastActivity = SteadyClock::now();
    std::int64_t _received = 0;
    std::exception_ptr _bodyError;
};

} // namespace

Http::Http(std::string caFile) : _caFile(std::move(caFile)) {
    // Should this fail, every request does, and the game starts on the content it has.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    curl_global_cleanup();
}

void Http::stream(const HttpRequest& request, const std::stop_token& stop, const Sink& sink) const {
    if (request.confidential && !request.url.starts_with("https://") && !isLoopback(request.url)) {
        throw HttpError(request.url, "credentials are sent over plain HTTP only to this machine");
    }
    for (const std::string& header : request.headers) {
        if (header.find_first_of("\r\n") != std::string::npos) {
            throw HttpError(request.url, "a header holds a line break");
        }
    }
    Transfer(request, _caFile, sink).run(stop);
}

std::string Http::fetch(const HttpRequest& request, const std::stop_token& stop) const {
    std::string body;
    stream(request, stop, [&body](std::string_view bytes) { body += bytes; });
    return body;
}

bool Http::isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace tovrelin
