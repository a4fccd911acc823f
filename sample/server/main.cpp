#include "server/SiteServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

int run(int argc, char** argv) {
    std::string site;
    sample::SiteServer::Options options{.port = 8470};

    CLI::App app("Serves a site on loopback until it is interrupted, and prints its address.");
    app.add_option("SITE", site, "The folder that holds content/ and tables/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", options.port, "0 takes a free one (default: 8470)")->check(CLI::Range(0, 65535));
    app.add_option("--rate", options.bytesPerSecond, "Bytes per second (default: full speed)")
        ->check(CLI::Range(0, 1'000'000'000));
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const sample::SiteServer server(site, options);
    std::cout << server.url() << std::endl;
    int received = 0;
    return sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tovrelin-sample-server: " << error.what() << '\n';
        return 1;
    }
}
