#pragma once

#include "support/SampleGame.h"

#include <chrono>

namespace tovrelin::bench {

using Steady = std::chrono::steady_clock;

inline double millisecondsSince(Steady::time_point begun) {
    return std::chrono::duration<double, std::milli>(Steady::now() - begun).count();
}

/// One start of the real player, up to the hand-over. Times are milliseconds.
struct Start {
    double frames = 0;

    /// From before the player is set up.
    double time = 0;

    /// From the catalog update to the stored catalog: size query, fetch, verification and sync.
    double downloadTime = 0;
    double longestDownloadFrame = 0;
    double peakMebibytes = 0;
};

/// Starts the game on fresh data in a process of its own, so that statics and peak memory are fresh too.
Start probeStart(const test::SampleGame& game, bool online);

/// That process: it prints its figures on one line.
void runProbe(const std::filesystem::path& installation, const std::filesystem::path& data, bool online);

} // namespace tovrelin::bench
