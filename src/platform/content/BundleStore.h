#pragma once

#include "engine/Workers.h"
#include "platform/content/BundleArchive.h"
#include "platform/content/Catalog.h"
#include "platform/content/ContentConfig.h"

#include <map>
#include <memory>
#include <mutex>

namespace tovrelin {

/// The bundles on this device, built-in and cached, and the way to get more. No bundle from outside the
/// installation leaves it unverified. Safe from any thread; all but `addressOf` belong on a worker.
class BundleStore {
public:
    using Archive = std::shared_ptr<const BundleArchive>;

    explicit BundleStore(ContentConfig config) : _config(std::move(config)) {}

    /// The path of the built-in file if there is one, or else the web address.
    std::string addressOf(const BundleInfo& bundle) const;

    /// Throws a LookupError if one of them is not held.
    std::vector<Archive> openAllHeld(const std::vector<BundleInfo>& bundles, const std::stop_token& stop);

    /// The same error if the file of one has gone. For bundles that have been verified: it reads nothing.
    void requirePresent(const std::vector<BundleInfo>& bundles) const;

    /// Opens the file at a path, or the held copy of a web address's bundle, fetching it if need be.
    Archive open(const BundleInfo& bundle, const std::string& address, const std::stop_token& stop);

    std::vector<BundleInfo> missingAmong(std::vector<BundleInfo> bundles, const std::stop_token& stop);

    /// Each bundle enters the cache whole, verified and on disk, or not at all.
    void download(const std::vector<BundleInfo>& bundles, Job& job);

    /// Removes the cached bundles that none of the catalogs names. Null stands for no catalog.
    void sweep(std::vector<CatalogPtr> keep) const;

    /// Removes what a download left behind when its process died. None may be running.
    void removeTemporaries() const;

private:
    /// Null if the bundle is not held or cannot be read. A cached file with the wrong content is dropped.
    Archive openIfHeld(const BundleInfo& bundle, const std::stop_token& stop);

    bool isCached(const BundleInfo& bundle) const;
    bool isBuiltIn(const BundleInfo& bundle) const;
    bool isPartOfInstallation(const std::filesystem::path& path) const;
    Archive openCached(const BundleInfo& bundle, const std::stop_token& stop) const;
    void fetch(const BundleInfo& bundle, const std::string& url, const std::stop_token& stop,
               const std::function<void(std::int64_t)>& onReceived) const;

    const ContentConfig _config;

    /// The verified files that someone still has open, by relative path; they need not be hashed again.
    std::mutex _mutex;
    std::map<std::string, std::weak_ptr<const BundleArchive>> _open;
};

inline std::int64_t totalSize(const std::vector<BundleInfo>& bundles) {
    std::int64_t total = 0;
    for (const BundleInfo& bundle : bundles) {
        total += bundle.size;
    }
    return total;
}

} // namespace tovrelin
