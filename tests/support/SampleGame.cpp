#include "support/SampleGame.h"

#include "pack/ReleaseBuilder.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <regex>

namespace tovrelin::test {

SampleGame::SampleGame() {
    fs::copy(built("sample/app"), app, fs::copy_options::recursive);
    fs::copy(built("sample/site"), site, fs::copy_options::recursive);
}

sample::SiteServer& SampleGame::serve(sample::SiteServer::Options options) {
    _server.emplace(site, std::move(options));
    useUrls(_server->url() + "/content", _server->url() + "/tables");
    return *_server;
}

sample::SiteServer& SampleGame::serveSecurely(sample::SiteServer::Options options) {
    options.certificateFile = app / "server.pem";
    options.privateKeyFile = folder / "server.key";
    run({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
         "subjectAltName=IP:127.0.0.1", "-keyout", options.privateKeyFile, "-out", options.certificateFile});
    return serve(std::move(options));
}

void SampleGame::useUrls(const std::string& contentUrl, const std::string& cloudUrl) const {
    auto config = nlohmann::json::parse(readFile(app / "app.json"));
    config["contentUrl"] = contentUrl;
    config["cloudUrl"] = cloudUrl;
    write(app / "app.json", config.dump());
}

void SampleGame::repack(const std::string& version, const std::function<void(const fs::path&)>& edit) const {
    const TemporaryFolder source;
    fs::copy(built("sample/source") / version, source.path());
    edit(source.path());

    const fs::path release = (version == "1.0.0" ? app : site) / "content";
    fs::remove_all(release);
    buildRelease(Manifest::load(source / "manifest.json"), PrivateKey::load(built("sample/publisher.key")),
                 release);
}

void SampleGame::installLogic(const std::string& bytes) const {
    repack("1.0.0", [&bytes](const fs::path& source) { write(source / "HotUpdate.dll", bytes); });
}

void SampleGame::publishDependencies(int count, std::size_t size) const {
    repack("1.0.1", [=](const fs::path& source) {
        auto manifest = nlohmann::json::parse(readFile(source / "manifest.json"));
        auto& bundles = manifest["bundles"];
        const auto logic =
            std::ranges::find(bundles, "logic", [](auto& each) { return each["name"]; }) - bundles.begin();
        for (int i = 0; i < count; ++i) {
            const std::string name = "art" + std::to_string(i);
            write(source / name, noise(size));
            bundles.push_back({{"name", name}, {"assets", {{{"key", name}, {"file", name}}}}});
            bundles[logic]["dependencies"].push_back(name);
        }
        write(source / "manifest.json", manifest.dump());
        write(source / "Ballast", "");
    });
}

Process::Words SampleGame::command(const std::string& network, const Process::Words& more) const {
    Process::Words words{built("bin/tovrelin"), app, "--headless", "--data-dir", data, "--network", network};
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

std::string SampleGame::play(const std::string& network) const {
    Process player(command(network));
    return playOut(player);
}

std::string SampleGame::playOut(Process& player) {
    const std::string line = player.awaitLine("sample logic ");
    if (player.stop(SIGTERM) != 0) {
        throw Error("the player did not exit cleanly:\n" + player.output());
    }
    return std::regex_replace(line, std::regex("sample logic (.*) running on content (.*)"), "$1/$2");
}

} // namespace tovrelin::test
