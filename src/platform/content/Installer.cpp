/*
 * Turns a downloaded release into the stored one, in an order that leaves the old catalog in place
 * until the new one can stand alone. Downloads and asset checks run outside the lock, so several
 * workers can be at them together; storing and sweeping exclude each other.
 */
#include "platform/content/Installer.h"

#include <fmt/format.h>

namespace tovrelin {

std::vector<BundleStore::Archive> Installer::install(const Catalog& release,
                                                     const std::vector<BundleInfo>& missing, Job& job) {
    _catalogs->storeUnfinished(release);
    _bundles->download(missing, job);
    std::vector<BundleStore::Archive> verified = checkAssets(release, job.stop);

    const std::scoped_lock lock(_mutex);
    // Installs may finish out of order: if 8 has been stored, a late 7 skips this block but still
    // returns its archives.
    if (release.serial >= _storedSerial) {
        // Another worker may have swept bundles since the download, so their presence is confirmed
        // under the lock.
        _bundles->requirePresent(release.bundlesFor(_config.essentialKeys));
        _catalogs->store(release);
        _catalogs->forgetUnfinished();
        _storedSerial = release.serial;
    }
    return verified;
}

void Installer::giveSpaceBack(const CatalogPtr& running) {
    const std::scoped_lock lock(_mutex);
    _catalogs->forgetUnfinished();
    _bundles->sweep({running, _catalogs->readStored()});
}

std::vector<BundleStore::Archive> Installer::checkAssets(const Catalog& release,
                                                         const std::stop_token& stop) const {
    std::vector<BundleStore::Archive> verified;
    for (const auto& [key, check] : _config.assetChecks) {
        try {
            const auto archives = _bundles->openAllHeld(release.bundlesFor({key}), stop);
            verified.insert(verified.end(), archives.begin(), archives.end());
            // The asset is sought in the first archive, so `bundlesFor` has to list its own bundle
            // first.
            check(archives.front()->require(key));
        } catch (const Error& error) {
            throw Error(fmt::format("{}: the release with serial {} is refused for its \"{}\": {}",
                                    _catalogs->remoteAddress(), release.serial, key, error.what()));
        }
    }
    return verified;
}

} // namespace tovrelin
