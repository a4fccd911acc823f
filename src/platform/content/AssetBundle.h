#pragma once

#include "engine/Operation.h"
#include "engine/assets/AssetSource.h"
#include "platform/content/BundleArchive.h"

#include <memory>
#include <string>
#include <vector>

namespace tovrelin {

/// The assets of one bundle. Their references lead into the bundle itself and into those it depends on.
class AssetBundle final : public AssetSource {
public:
    using Archives = std::vector<std::shared_ptr<const BundleArchive>>;

    /// The bundle's own archive comes first.
    explicit AssetBundle(Archives archives) : _archives(std::move(archives)) {}

    /// Fetches a bundle from a web address or a "file:" address, past the catalog. Nothing vouches for it, so
    /// it must never be a source of code.
    static Operation<std::shared_ptr<AssetBundle>> download(const std::string& address);

    /// The bundle's own assets, in the order in which they were packed.
    std::vector<std::string> assetNames() const { return _archives.front()->assetNames(); }

    template <class T>
    std::vector<std::shared_ptr<T>> loadAll() {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : assetNames()) {
            if (auto asset = std::dynamic_pointer_cast<T>(find(name))) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

private:
    std::optional<AssetFile> read(const std::string& name) const override;
    std::string description() const override { return _archives.front()->origin(); }

    Archives _archives;
};

} // namespace tovrelin
