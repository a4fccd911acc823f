#pragma once

#include "platform/content/AssetBundle.h"
#include "platform/content/BundleStore.h"
#include "platform/content/CatalogStore.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/Installer.h"

namespace tovrelin {

/// The content catalog over signed releases.
///
/// Its promise: whatever fails and whenever the process dies, the next start, offline too, reaches the game
/// on wholly old or wholly new content, and no byte that the publisher did not sign is ever run. It rests on
/// one order of events. Bundles are named by their hash and so never replace each other; a new catalog is
/// stored only after its essential bundles are on disk and its assets have passed their checks; and storing
/// it is a single rename.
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
    void keepRelease() override { _keepsRelease = true; }
    Load load(const std::string& key) override;
    void release(const AnyOperation& operation) override;

private:
    /// What came of a size query or a download.
    struct Outcome {
        std::int64_t missingBytes = 0;

        /// The update that it completed, if it did.
        CatalogPtr stored{};
        AssetBundle::Archives verified{};
    };

    enum class Fetch { No, Yes };

    const CatalogPtr& current();
    CatalogIds consider(const CatalogPtr& remote);
    CatalogPtr pendingFor(const Keys& keys) const;
    void adopt(const CatalogPtr& catalog, AssetBundle::Archives verified);
    Load beginLoad(const std::string& key);
    std::string rewrite(const ResourceLocation& location) const;

    /// Begins a part of an update. Its failure is logged and lengthens the pause before the next check.
    template <class Begin>
    auto updateStep(const std::string& what, const Begin& begin);

    /// Finds what the keys lack, and completes a pending update if that is nothing or has been fetched. The
    /// operation yields what `yield` makes of the bytes that were lacking.
    template <class Yield>
    auto provide(const Keys& keys, Fetch fetch, Yield yield);

    /// Runs work that writes to the cache. If the disk is full, an unfinished update gives its space back.
    template <class Work, class Finish>
    auto runWriting(Work work, Finish finish);

    // Workers share the two stores and the installer. All else belongs to the main thread.
    const std::shared_ptr<CatalogStore> _catalogs;
    const std::shared_ptr<BundleStore> _bundles;
    const std::shared_ptr<Installer> _installer;
    const Keys _essentialKeys;

    Operation<> _initialization;
    CatalogPtr _current;
    CatalogPtr _offered;
    CatalogPtr _pending;
    bool _keepsRelease = false;

    /// The newest release that is whole on this device: the current one, or one that waits for the next
    /// start.
    std::optional<std::int64_t> _wholeSerial;

    /// The newest release that this device has had. Above the current one's when a damaged cache has sent
    /// us back to the built-in release; a replay of anything older is refused even then.
    std::int64_t _highestSerial = 0;
    double _pauseBeforeCheck = 0;

    AssetBundle::Archives _essentialArchives;
    std::vector<Load> _heldLoads;
};

} // namespace tovrelin
