#pragma once

#include "engine/assets/AssetFile.h"
#include "platform/content/Crypto.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tovrelin {

/// By key, what an asset must be like. A check runs on a worker, and throws an Error that says what is wrong.
using AssetChecks = std::map<std::string, std::function<void(const AssetFile&)>>;

struct ContentConfig {
    /// Files under this folder are trusted. Its subfolder "content" is the built-in release.
    std::filesystem::path installation;

    /// Holds the stored catalog and the downloaded bundles, laid out like a release.
    std::filesystem::path cache;

    /// The address of the published release.
    std::string url;
    PublicKey publicKey;

    /// The installation's major.minor version.
    std::string applicationLine;

    /// The keys that a start cannot do without. A release counts only while all their bundles are held, no
    /// matter which keys a caller downloads or which dependencies a publisher forgets.
    std::vector<std::string> essentialKeys;

    /// For some of the essential keys. A release that fails one is not stored.
    AssetChecks assetChecks{};

    std::filesystem::path builtInRelease() const { return installation / "content"; }
};

} // namespace tovrelin
