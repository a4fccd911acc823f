#pragma once

#include "platform/content/AssetBundle.h"
#include "platform/content/BundleStore.h"
#include "platform/content/CatalogStore.h"
#include "platform/content/ContentCatalog.h"

namespace tovrelin {

/// The content catalog over signed releases.
///
/// Its promise: whatever fails and whenever the process dies, the next start, offline too, reaches the game
/// on wholly old or wholly new content, and no byte that the publisher did not sign is ever run. It rests on
/// one order of events. Bundles are named by their hash and so never replace each other; a new catalog is
/// stored only after its essential bundles are on disk; and storing it is a single rename.
///
/// Each failed operation writes one error entry.
class ReleaseCatalog final : public ContentCatalog {
public:
    explicit ReleaseCatalog(const ContentConfig& config);

    Operation<> initialize() override;
    Operation<CatalogIds> checkForUpdates() override;
    Operation<std::vector<ResourceLocator>> update(const CatalogIds& ids) override;
    Operation<std::int64_t> downloadSize(const Keys& keys) override;
    Operation<> downloadDependencies(const Keys& keys) override;
    Load load(const std::string& key) override;
    void release(const AnyOperation& operation) override;

private:
    /// What a size query or a download works on.
    struct Wanted {
        std::vector<BundleInfo> bundles;

        /// The update that is complete once the bundles are held, if there is one.
        CatalogPtr pending;
    };

    const Catalog& current();
    CatalogIds consider(const CatalogPtr& remote);
    Wanted wantedFor(Keys keys);
    void makeCurrent(const CatalogPtr& catalog);
    Load beginLoad(const std::string& key);
    std::string rewrite(const ResourceLocation& location) const;

    /// Begins a part of an update. Its failure is logged and lengthens the pause before the next check.
    template <class Begin>
    auto updateStep(const std::string& what, const Begin& begin);

    // Workers share the two stores. All else belongs to the main thread.
    const std::shared_ptr<CatalogStore> _catalogs;
    const std::shared_ptr<BundleStore> _bundles;
    const Keys _essentialKeys;

    Operation<> _initialization;
    CatalogPtr _current;
    CatalogPtr _offered;
    CatalogPtr _pending;

    /// The newest release that this device has had. Above the current one's when a damaged cache has sent
    /// us back to the built-in release; a replay of anything older is refused even then.
    std::int64_t _highestSerial = 0;
    double _pauseBeforeCheck = 0;

    AssetBundle::Archives _essentialArchives;
    std::vector<Load> _heldLoads;
};

} // namespace tovrelin
