#pragma once

#include "platform/content/BundleStore.h"
#include "platform/content/CatalogStore.h"

namespace tovrelin {

/// The release that a start runs on.
struct StartingContent {
    CatalogPtr catalog;
    std::int64_t highestSerial = 0;

    /// Verified here and kept open, so that the boot's loads do not hash them a second time.
    std::vector<BundleStore::Archive> essentialArchives;

    /// Takes the stored release if it is newer than the built-in one and its essential bundles are intact,
    /// and clears the cache of all that neither they nor an unfinished update name. Uses no network; throws
    /// if there is no catalog at all.
    static StartingContent choose(const CatalogStore& catalogs, BundleStore& bundles,
                                  const std::vector<std::string>& essentialKeys, const std::stop_token& stop);
};

} // namespace tovrelin
