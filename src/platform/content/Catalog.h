#pragma once

#include "base/JsonNode.h"
#include "platform/content/Crypto.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tovrelin {

struct BundleInfo {
    std::string name;
    std::int64_t size = 0;
    std::string sha256;
    std::vector<std::string> dependencies;

    /// Its place in a release. The name carries the hash, so a file never changes once it is published.
    std::string relativePath() const { return "bundles/" + name + '-' + sha256 + ".zip"; }

    /// Reads a bundle's name, refusing one that could lead out of its folder.
    static std::string readName(const JsonNode& node);
};

/// What one release holds. Its file is a line with the signature, followed by the JSON that was signed.
struct Catalog {
    static constexpr const char* fileName = "catalog";

    /// Higher in each release than in the one before.
    std::int64_t serial = 0;

    /// The major.minor version of the installations that can run this release.
    std::string applicationLine;
    std::map<std::string, BundleInfo> bundles;
    std::map<std::string, std::string> bundleOfKey;

    /// The file that this was read from, byte for byte.
    std::string fileBytes;

    /// Checks the signature, and parses only if it holds. `origin` names the file in errors.
    static Catalog readVerified(std::string bytes, const PublicKey& key, const std::string& origin);

    /// For the installation's own catalog, which is as trustworthy as the key that lies beside it.
    static Catalog readTrusted(std::string bytes, const std::string& origin);

    std::string writeSigned(const PrivateKey& key) const;

    /// The bundles of the keys and all that those depend on, each once and the first key's bundle first.
    /// Throws a LookupError for a key or a dependency that the catalog lacks.
    std::vector<BundleInfo> bundlesFor(const std::vector<std::string>& keys) const;
};

using CatalogPtr = std::shared_ptr<const Catalog>;

} // namespace tovrelin
