#pragma once

#include "base/File.h"
#include "engine/assets/AssetFile.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace tovrelin {

/// An open bundle file: a zip archive with one entry for each asset. Any thread may read it.
class BundleArchive {
public:
    /// Reads from this very file, never again from its path, so what was verified is what is read.
    explicit BundleArchive(const File& file);

    const std::string& origin() const { return _origin; }

    /// In the order in which they were packed.
    std::vector<std::string> assetNames() const;

    std::optional<AssetFile> read(const std::string& assetName) const;

private:
    std::string _origin;
    mutable std::mutex _mutex;
    std::shared_ptr<zip> _zip;
};

} // namespace tovrelin
