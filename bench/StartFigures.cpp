#include "Figures.h"
#include "Probe.h"

#include <set>

namespace tovrelin::bench {
namespace {

using namespace test;

constexpr int repetitions = 5;
constexpr double frameTime = 1000.0 / 60;

double medianOf(const std::vector<Start>& starts, double Start::*figure) {
    std::vector<double> values;
    std::ranges::transform(starts, std::back_inserter(values), figure);
    return median(values);
}

std::vector<Start> repeatedStarts(const SampleGame& game, bool online) {
    std::vector<Start> starts(repetitions);
    std::ranges::generate(starts, [&] { return probeStart(game, online); });
    return starts;
}

/// Makes the published bundle "windows" this large, with bytes that do not compress.
void publishBundleOf(const SampleGame& game, std::size_t mebibytes) {
    game.repack("1.0.1",
                [mebibytes](const fs::path& source) { write(source / "Ballast", noise(mebibytes << 20)); });
    // Or the disk would still be writing it while we measure.
    run({"sync", bundleFile(game.site / "content", "windows")});
}

double millisecondsOf(const Process::Words& command) {
    const Steady::time_point begun = Steady::now();
    run(command);
    return millisecondsSince(begun);
}

/// Makes a server on loopback seem far away. Each request costs a round trip, and the first on a connection
/// two more: one for TCP and one for TLS.
sample::SiteServer::Interceptor delayBy(std::chrono::milliseconds roundTrip) {
    struct Connections {
        std::mutex mutex;
        std::set<int> ports;
    };
    return [roundTrip, known = std::make_shared<Connections>()](const httplib::Request& request, auto&) {
        std::unique_lock lock(known->mutex);
        const bool isNew = known->ports.insert(request.remote_port).second;
        lock.unlock();
        std::this_thread::sleep_for(isNew ? 3 * roundTrip : roundTrip);
        return false;
    };
}

} // namespace

Figures measureStarts() {
    SampleGame game;
    game.serve();
    replaceIn(game.site / "tables/version/869f5d7fb3", "1.0.1", "1.0.0");
    const std::vector<Start> offline = repeatedStarts(game, false);
    const std::vector<Start> online = repeatedStarts(game, true);

    // The frames after the first. Online adds one poll of 0.2 s for the version asset, and the cloud read.
    constexpr double offlineFloor = 6;
    constexpr double onlineFloor = offlineFloor + 12 + 1;
    return {
        {"Frames to the hand-over, offline", medianOf(offline, &Start::frames) - 1, "frames", offlineFloor,
         "six operations", 12, "at most 12"},
        {"Time to the hand-over, offline", medianOf(offline, &Start::time), "ms", offlineFloor * frameTime,
         "the same at 60 frames a second"},
        {"Frames to the hand-over, online", medianOf(online, &Start::frames) - 1, "frames", onlineFloor,
         "seven operations and one poll"},
        {"Time to the hand-over, online", medianOf(online, &Start::time), "ms", onlineFloor * frameTime,
         "the same at 60 frames a second"},
    };
}

Figures measureDownloads() {
    SampleGame game;
    const std::string url = game.serve().url();
    publishBundleOf(game, 16);
    const double smallPeak = medianOf(repeatedStarts(game, true), &Start::peakMebibytes);

    // Turn by turn with the tools, so that both meet the same moods of the disk.
    publishBundleOf(game, 256);
    const std::string bundle =
        url + "/content/bundles/" + bundleFile(game.site / "content", "windows").filename().string();
    const fs::path copy = game.folder / "copy";
    std::vector<Start> starts;
    std::vector<double> withHash;
    std::vector<double> withoutHash;
    double longestFrame = 0;
    for (int i = 0; i < repetitions; ++i) {
        longestFrame =
            std::max(longestFrame, starts.emplace_back(probeStart(game, true)).longestDownloadFrame);

        const Process::Words fetch{"curl", "--silent", "--fail", "--noproxy", "*", "-o", copy, bundle};
        withoutHash.push_back(millisecondsOf(fetch));
        withoutHash.back() += millisecondsOf({"sync", copy});
        withHash.push_back(withoutHash.back() + millisecondsOf({"openssl", "dgst", "-sha256", copy}));
        fs::remove(copy);
    }

    const double time = medianOf(starts, &Start::downloadTime);
    return {
        {"Fetch, verify and sync 256 MiB", time, "ms", median(withHash), "curl, openssl dgst and sync",
         median(withHash), "at most 1x"},
        {"  the same", time, "ms", median(withoutHash), "curl and sync alone", 1.1 * median(withoutHash),
         "aim 1.1x"},
        {"Peak memory with 256 MiB", medianOf(starts, &Start::peakMebibytes), "MiB", smallPeak,
         "with a 16 MiB bundle", smallPeak + 16, "within 16 MiB"},
        {"Longest frame during the download", longestFrame, "ms", frameTime, "one frame at 60 a second",
         frameTime, "under one frame"},
    };
}

Figures measureSmallBundles() {
    SampleGame game;
    game.publishDependencies(97, 10'000); // three of the sample's own bundles change too
    const sample::SiteServer& server =
        game.serveSecurely({.interceptor = delayBy(std::chrono::milliseconds(60))});
    replaceIn(game.app / "app.json", "{", R"({"caFile": "server.pem",)");

    std::vector<double> starts;
    std::vector<double> references;
    for (int i = 0; i < 3; ++i) {
        const std::size_t earlier = server.requests().size();
        starts.push_back(probeStart(game, true).time);

        Process::Words fetch{
            "curl", "--silent", "--fail", "--noproxy", "*", "--cacert", game.app / "server.pem"};
        const std::vector<std::string> requests = server.requests();
        for (const std::string& path : std::span(requests).subspan(earlier)) {
            if (path.ends_with(".zip")) {
                fetch.insert(fetch.end(), {"-o", game.folder / "copy", server.url() + path});
            }
        }
        references.push_back(millisecondsOf(fetch));
    }
    return {{"Start with 100 bundles, HTTPS, 60 ms", median(starts), "ms", median(references),
             "curl on the bundles alone", 1.3 * median(references), "at most 1.3x"}};
}

} // namespace tovrelin::bench
