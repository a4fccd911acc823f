#pragma once

#include "server/SiteServer.h"
#include "support/Files.h"
#include "support/Process.h"

#include <functional>
#include <optional>

namespace tovrelin::test {

/// A private copy of the sample: its installation, its site and a data folder, for the real player.
class SampleGame {
public:
    SampleGame();

    /// Serves the site, in place of any earlier server, and points the installation at it.
    sample::SiteServer& serve(sample::SiteServer::Options options = {});

    /// The same over HTTPS, with a new certificate that it leaves in the installation as "server.pem".
    sample::SiteServer& serveSecurely(sample::SiteServer::Options options = {});
    void useUrls(const std::string& contentUrl, const std::string& cloudUrl) const;

    /// Packs a release anew after `edit` has changed the folder of its manifest and files. Version 1.0.0 is
    /// the built-in release and 1.0.1 the published one.
    void repack(const std::string& version, const std::function<void(const fs::path& source)>& edit) const;

    /// Replaces the built-in release's logic module.
    void installLogic(const std::string& bytes) const;

    /// Gives the published module that many further bundles to depend on, in place of the sample's ballast.
    void publishDependencies(int count, std::size_t size) const;

    /// The command line of a headless start.
    Process::Words command(const std::string& network, const Process::Words& more = {}) const;

    /// Starts the player and quits it once the logic module has spoken. Returns "LOGIC/CONTENT", the two
    /// versions that it ran on. Throws unless it exits cleanly.
    std::string play(const std::string& network) const;

    /// The same, with a player that has been started already.
    static std::string playOut(Process& player);

    TemporaryFolder folder;
    const fs::path app = folder / "app";
    const fs::path site = folder / "site";
    const fs::path data = folder / "data";
    const fs::path cache = data / "content-cache";

private:
    std::optional<sample::SiteServer> _server;
};

} // namespace tovrelin::test
