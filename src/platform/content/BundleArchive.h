#pragma once

#include "base/File.h"
#include "engine/assets/AssetFile.h"

#include <functional>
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

    /// The same with the file that `open` gives. A release may have more bundles than the process has
    /// descriptors, so when those run short the file is closed, and each read calls `open` anew.
    explicit BundleArchive(std::function<File()> open);

    const std::string& origin() const { return _origin; }

    /// In the order in which they were packed.
    const std::vector<std::string>& assetNames() const { return _assetNames; }

    std::optional<AssetFile> read(const std::string& assetName) const;

    /// As `read`, but throws a LookupError that names the bundle and the asset.
    AssetFile require(const std::string& assetName) const;

private:
    void adopt(const File& file);

    std::string _origin;
    std::vector<std::string> _assetNames;
    mutable std::mutex _mutex;

    /// Null if the file has been closed.
    std::shared_ptr<zip> _zip;
    std::function<File()> _open;
};

} // namespace tovrelin
