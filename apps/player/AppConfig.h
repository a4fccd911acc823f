#pragma once

#include "platform/content/Crypto.h"

#include <filesystem>
#include <string>

namespace tovrelin {

/// An installation's "app.json".
struct AppConfig {
    std::string version;

    /// The major.minor of `version`.
    std::string applicationLine;
    std::string contentUrl;
    std::string cloudUrl;
    PublicKey publicKey;

    /// Empty for the system's certificates. In the file, a relative path starts at the installation.
    std::string caFile;

    /// Throws an error that names the file and the field.
    static AppConfig load(const std::filesystem::path& installation);
};

} // namespace tovrelin
