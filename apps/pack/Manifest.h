#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tovrelin {

/// What a publisher wants in a release.
struct Manifest {
    struct Asset {
        std::string key;
        std::filesystem::path file;
    };

    struct Bundle {
        std::string name;
        std::vector<std::string> dependencies;
        std::vector<Asset> assets;
    };

    std::int64_t serial = 0;
    std::string applicationLine;
    std::vector<Bundle> bundles;

    /// Checks all that can be checked before anything is written, and throws an error that names the field.
    /// Relative files start at the manifest's folder.
    static Manifest load(const std::filesystem::path& path);
};

} // namespace tovrelin
