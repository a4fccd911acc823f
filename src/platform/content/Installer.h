#pragma once

#include "platform/content/BundleStore.h"
#include "platform/content/CatalogStore.h"

#include <mutex>

namespace tovrelin {

/// Makes an update the release of the next start, or gives its space back. For workers, several at a time.
class Installer {
public:
    Installer(ContentConfig config, std::shared_ptr<const CatalogStore> catalogs,
              std::shared_ptr<BundleStore> bundles)
        : _config(std::move(config)), _catalogs(std::move(catalogs)), _bundles(std::move(bundles)) {}

    /// Downloads what is `missing` of the release's essential bundles, checks its assets and stores its
    /// catalog, unless this process has stored a newer one. If it throws, the bundles that have arrived stay
    /// for another attempt. Returns the archives that it has verified, which spare the boot doing so again.
    std::vector<BundleStore::Archive> install(const Catalog& release, const std::vector<BundleInfo>& missing,
                                              Job& job);

    /// Removes the bundles that neither the `running` release nor the stored one names.
    void giveSpaceBack(const CatalogPtr& running);

private:
    std::vector<BundleStore::Archive> checkAssets(const Catalog& release, const std::stop_token& stop) const;

    const ContentConfig _config;
    const std::shared_ptr<const CatalogStore> _catalogs;
    const std::shared_ptr<BundleStore> _bundles;

    /// Keeps one worker from removing the bundles of a catalog that another is storing.
    std::mutex _mutex;
    std::int64_t _storedSerial = 0;
};

} // namespace tovrelin
