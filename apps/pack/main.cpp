#include "pack/ReleaseBuilder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace {

using namespace tovrelin;

constexpr int badInput = 2;

void generateKey(const std::string& keyFile) {
    const PrivateKey key = PrivateKey::generate();
    key.save(keyFile);
    fmt::print("{}\n", key.publicKeyText());
}

void build(const std::string& manifestFile, const std::string& keyFile, const std::string& folder) {
    const Catalog catalog = buildRelease(Manifest::load(manifestFile), PrivateKey::load(keyFile), folder);
    for (const auto& [name, bundle] : catalog.bundles) {
        fmt::print("{} ({} bytes)\n", bundle.relativePath(), bundle.size);
    }
    fmt::print("{} (serial {}, application line {})\n", Catalog::fileName, catalog.serial,
               catalog.applicationLine);
}

int run(int argc, char** argv) {
    std::string keyFile;
    std::string manifestFile;
    std::string folder;

    CLI::App app("Makes the keys, bundles and signed catalogs of Tovrelin releases.");
    app.require_subcommand(1);

    CLI::App* keygenCommand =
        app.add_subcommand("keygen", "Write a new private key and print its public key");
    keygenCommand->add_option("KEY_FILE", keyFile, "Must not exist yet")->required();
    keygenCommand->callback([&] { generateKey(keyFile); });

    CLI::App* buildCommand = app.add_subcommand("build", "Pack and sign a release");
    buildCommand->add_option("MANIFEST", manifestFile, "The bundles and their assets")->required();
    buildCommand->add_option("--key", keyFile, "The private key")->type_name("KEY_FILE")->required();
    buildCommand->add_option("--out", folder, "Where the release goes")->type_name("DIR")->required();
    buildCommand->callback([&] { build(manifestFile, keyFile, folder); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : badInput;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrelin-pack: %s\n", error.what());
        return badInput;
    }
}
