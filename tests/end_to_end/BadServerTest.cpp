/*
 * Runs the sample game as a separate process against a local server that spoils its answers to
 * some requests. In each case the player has to log the cause, go on with the content it has, and
 * not flood the server. Once the server is healthy again, the same installation has to update. An
 * answer receives the file a healthy server would send, so it can damage real content instead of
 * making something up.
 */
#include "platform/content/Catalog.h"
#include "support/Matchers.h"
#include "support/SampleGame.h"

#include <cmath>

namespace tovrelin::test {
namespace {

using namespace std::chrono_literals;

/// Is given what a healthy server would send.
using Answer = std::function<void(const std::string& body, httplib::Response&)>;

Answer status(int code) {
    return [code](const std::string&, httplib::Response& response) { response.status = code; };
}

void errorPage(const std::string&, httplib::Response& response) {
    // The status is left alone, so nothing but the content shows that this is not the file asked
    // for.
    response.set_content("<html>Please log in to use this network</html>", "text/html");
}

void flippedBit(std::string body, httplib::Response& response) {
    // The length stays the same, so a check of the size cannot notice the change.
    body[body.size() / 2] ^= 1;
    response.set_content(body, "");
}

void endless(const std::string&, httplib::Response& response) {
    // A chunked answer announces no length, so the client has to stop by its own limit.
    response.set_chunked_content_provider(
        "", [piece = std::string(1 << 16, 'x')](std::size_t, httplib::DataSink& sink) {
            return sink.write(piece.data(), piece.size());
        });
}

/// Sends half of the body, and then either hangs up or falls silent.
Answer half(bool thenStall) {
    return [thenStall](const std::string& body, httplib::Response& response) {
        response.set_content_provider(
            body.size(), "", [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The full length is announced, but the first call sends half. Later calls write
                // nothing: false ends the connection, while true has the provider called again,
                // and the pause keeps that from spinning.
                std::this_thread::sleep_for(10ms);
                return offset == 0 ? sink.write(body.data(), body.size() / 2) : thenStall;
            });
    };
}

/// Never silent for long, and never done.
void dripping(const std::string&, httplib::Response& response) {
    response.set_chunked_content_provider("", [](std::size_t, httplib::DataSink& sink) {
        // A limit on the silence between two bytes would never trigger here, so the whole transfer
        // needs one.
        std::this_thread::sleep_for(100ms);
        return sink.write("0", 1);
    });
}

void padded(const std::string& body, httplib::Response& response) {
    // JSON allows trailing spaces, so the content stays valid and the length alone is wrong.
    response.set_content(body + std::string(16 << 10, ' '), "");
}

/// Nothing listens on port 1, and only root could.
void refusedConnection(const std::string&, httplib::Response& response) {
    response.set_redirect("http://127.0.0.1:1/");
}

// Changes the catalog and signs it again. With the publisher's key the signature holds, so the
// changed field itself must be what the player refuses; with a fresh key the signature is at
// fault.
Answer resigned(const std::function<void(Catalog&)>& change, bool byThePublisher = true) {
    return [=](const std::string& body, httplib::Response& response) {
        Catalog catalog = Catalog::readTrusted(body, "");
        change(catalog);
        const PrivateKey key =
            byThePublisher ? PrivateKey::load(built("sample/publisher.key")) : PrivateKey::generate();
        response.set_content(catalog.writeSigned(key), "");
    };
}

struct Misbehaviour {
    const char* name;

    /// A part of the path of the requests that go wrong.
    const char* path;
    Answer answer;
    // Has to appear in the player's error line, which ties the failure to the check expected to
    // notice it.
    const char* cause;
};

const std::vector<Misbehaviour> misbehaviours{
    {"RowMissing", "/tables/", status(404), "status 404"},
    {"RowUnreadable", "/tables/", errorPage, "not valid JSON"},
    {"RowTooLong", "/tables/", padded, "longer than"},
    {"RowStalls", "/tables/", half(true), "timed out"},
    {"CatalogRefused", "/catalog", refusedConnection, "connect"},
    {"CatalogMissing", "/catalog", status(404), "status 404"},
    {"CatalogServerError", "/catalog", status(500), "status 500"},
    {"CatalogErrorPage", "/catalog", errorPage, "signature"},
    {"CatalogCutShort", "/catalog", half(false), "remaining"},
    {"CatalogFlippedBit", "/catalog", flippedBit, "signature"},
    {"CatalogEndless", "/catalog", endless, "longer than"},
    {"CatalogStalls", "/catalog", half(true), "timed out"},
    {"CatalogDrips", "/catalog", dripping, "timed out"},
    {"CatalogOfAnotherKey", "/catalog", resigned([](Catalog&) {}, false), "signature"},
    {"CatalogReplayed", "/catalog", resigned([](Catalog& catalog) { catalog.serial = 0; }), "older"},
    {"CatalogOfAnotherLine", "/catalog", resigned([](Catalog& catalog) { catalog.applicationLine = "1.1"; }),
     "line 1.1"},
    {"CatalogWithoutAnImage", "/catalog",
     resigned([](Catalog& catalog) { catalog.bundleOfKey.erase("Core.image"); }), "Core.image"},
    {"BundleRefused", "/windows-", refusedConnection, "connect"},
    {"BundleMissing", "/windows-", status(404), "status 404"},
    {"BundleServerError", "/windows-", status(500), "status 500"},
    {"BundleErrorPage", "/logic-", errorPage, "SHA-256"},
    {"BundleCutShort", "/windows-", half(false), "remaining"},
    {"BundleFlippedBit", "/logic-", flippedBit, "SHA-256"},
    {"BundleEndless", "/windows-", endless, "longer than"},
    {"BundleStalls", "/windows-", half(true), "timed out"},
};

class BadServerTest : public TestWithParam<Misbehaviour>, public SampleGame {};

TEST_P(BadServerTest, TheGameStartsOnTheOldContentAndUpdatesLater) {
    const auto misbehave = [this](const httplib::Request& request, httplib::Response& response) {
        // Returning false leaves a request to the server's normal handling, so everything outside
        // the chosen path stays healthy.
        const bool affected = request.path.find(GetParam().path) != std::string::npos;
        if (affected) {
            GetParam().answer(readFile(site.string() + request.path), response);
        }
        return affected;
    };
    const sample::SiteServer& server = serve({.interceptor = misbehave});

    const auto begun = std::chrono::steady_clock::now();
    Process player(command("online"));
    EXPECT_THAT(player.awaitLine("[error]"), AllOf(HasSubstr(server.url()), HasSubstr(GetParam().cause)));
    std::this_thread::sleep_for(1s); // time to hammer the server, should the player be so inclined
    EXPECT_EQ(playOut(player), "1.0.0/1.0.0");

    // Pauses that double from half a second leave room for only so many checks, however slow this machine is.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
    // After n pauses at least 0.5 * (2^n - 1) seconds have passed. In 3.5 seconds there is room
    // for 1 + log2(8) = 4 checks, at 0, 0.5, 1.5 and 3.5.
    EXPECT_LE(std::ranges::count(server.requests(), "/content/catalog"), 1 + std::log2(1 + elapsed / 0.5s));
    // A bundle that failed must not be downloaded again at each check.
    EXPECT_THAT(server.requests(), Contains(HasSubstr("/windows-")).Times(Le(1)));

    // An offline start shows that nothing spoiled was kept as the current content. It has to come
    // before the healthy server, which replaces that content.
    EXPECT_EQ(play("offline"), "1.0.0/1.0.0");
    serve();
    EXPECT_EQ(play("online"), "1.0.1/1.0.1");
}

// The names become parts of test names, so they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Servers, BadServerTest, ValuesIn(misbehaviours),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tovrelin::test
