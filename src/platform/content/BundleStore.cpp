#include "platform/content/BundleStore.h"

#include "engine/Log.h"
#include "platform/http/Http.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tovrelin {
namespace {

namespace fs = std::filesystem;

constexpr const char* wrongHash = "its SHA-256 is not the catalog's";

/// A file was read, and is not what the catalog says.
struct WrongContentError : FormatError {
    using FormatError::FormatError;
};

[[noreturn]] void throwMissing(const BundleInfo& bundle) {
    throw LookupError("the bundle \"" + bundle.name + "\" is missing");
}

BundleStore::Archive openTrusted(const fs::path& path) {
    return std::make_shared<BundleArchive>([path] { return File::open(path); });
}

BundleStore::Archive openVerified(const fs::path& path, const BundleInfo& bundle,
                                  const std::stop_token& stop) {
    return std::make_shared<BundleArchive>([path, bundle, stop] {
        File file = File::open(path);
        if (file.size() != bundle.size || Sha256::ofFile(file, stop) != bundle.sha256) {
            throw WrongContentError(file.name() + ": " + wrongHash);
        }
        return file;
    });
}

} // namespace

std::string BundleStore::addressOf(const BundleInfo& bundle) const {
    return isBuiltIn(bundle) ? (_config.builtInRelease() / bundle.relativePath()).string()
                             : _config.url + '/' + bundle.relativePath();
}

BundleStore::Archive BundleStore::openIfHeld(const BundleInfo& bundle, const std::stop_token& stop) {
    if (isBuiltIn(bundle)) {
        return openTrusted(addressOf(bundle));
    }

    // An open file outlives its name, and only one that still has its name will be there at the next start.
    if (!isCached(bundle)) {
        return nullptr;
    }
    std::unique_lock lock(_mutex);
    Archive archive = _open[bundle.relativePath()].lock();
    if (!archive) {
        lock.unlock();
        archive = openCached(bundle, stop);
        lock.lock();
        _open[bundle.relativePath()] = archive;
    }
    return archive;
}

std::vector<BundleStore::Archive> BundleStore::openAllHeld(const std::vector<BundleInfo>& bundles,
                                                           const std::stop_token& stop) {
    std::vector<Archive> archives;
    for (const BundleInfo& bundle : bundles) {
        if (!archives.emplace_back(openIfHeld(bundle, stop))) {
            throwMissing(bundle);
        }
    }
    return archives;
}

void BundleStore::requirePresent(const std::vector<BundleInfo>& bundles) const {
    for (const BundleInfo& bundle : bundles) {
        if (!isBuiltIn(bundle) && !isCached(bundle)) {
            throwMissing(bundle);
        }
    }
}

BundleStore::Archive BundleStore::open(const BundleInfo& bundle, const std::string& address,
                                       const std::stop_token& stop) {
    if (!Http::isWebAddress(address)) {
        // The installation's copy may be older than the catalog, so its hash is not compared.
        return isPartOfInstallation(address) ? openTrusted(address) : openVerified(address, bundle, stop);
    }
    if (Archive archive = openIfHeld(bundle, stop)) {
        return archive;
    }
    fetch(bundle, address, stop, [](std::int64_t) {});
    return openVerified(_config.cache / bundle.relativePath(), bundle, stop);
}

std::vector<BundleInfo> BundleStore::missingAmong(std::vector<BundleInfo> bundles,
                                                  const std::stop_token& stop) {
    std::erase_if(bundles, [&](const BundleInfo& bundle) { return openIfHeld(bundle, stop) != nullptr; });
    return bundles;
}

void BundleStore::download(const std::vector<BundleInfo>& bundles, Job& job) {
    const auto total = static_cast<double>(totalSize(bundles));
    std::int64_t received = 0;
    for (const BundleInfo& bundle : bundles) {
        fetch(bundle, addressOf(bundle), job.stop, [&](std::int64_t count) {
            received += count;
            job.progress = static_cast<float>(static_cast<double>(received) / total);
        });
    }
}

void BundleStore::sweep(std::vector<CatalogPtr> keep) const {
    std::erase(keep, nullptr);
    std::set<fs::path> wanted;
    for (const CatalogPtr& catalog : keep) {
        for (const auto& [name, bundle] : catalog->bundles) {
            wanted.insert(_config.cache / bundle.relativePath());
        }
    }
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_config.cache / "bundles", ignored)) {
        if (!wanted.contains(entry.path()) && !AtomicFile::isTemporary(entry.path())) {
            fs::remove(entry.path(), ignored);
        }
    }
}

void BundleStore::removeTemporaries() const {
    AtomicFile::removeTemporaries(_config.cache / "bundles");
}

bool BundleStore::isCached(const BundleInfo& bundle) const {
    std::error_code ignored;
    return fs::exists(_config.cache / bundle.relativePath(), ignored);
}

bool BundleStore::isBuiltIn(const BundleInfo& bundle) const {
    std::error_code ignored;
    return std::cmp_equal(fs::file_size(_config.builtInRelease() / bundle.relativePath(), ignored),
                          bundle.size);
}

bool BundleStore::isPartOfInstallation(const fs::path& path) const {
    const auto isUnder = [file = fs::weakly_canonical(path)](const fs::path& folder) {
        const fs::path resolved = fs::weakly_canonical(folder);
        return std::ranges::mismatch(resolved, file).in1 == resolved.end();
    };
    // Someone may keep the data folder inside the installation; what was downloaded is no part of it.
    return isUnder(_config.installation) && !isUnder(_config.cache);
}

BundleStore::Archive BundleStore::openCached(const BundleInfo& bundle, const std::stop_token& stop) const {
    const fs::path path = _config.cache / bundle.relativePath();
    try {
        return openVerified(path, bundle, stop);
    } catch (const WrongContentError& error) {
        Log::warning(std::string("A cached bundle is damaged and was dropped: ") + error.what());
        std::error_code ignored;
        fs::remove(path, ignored);
    } catch (const Error& error) {
        if (stop.stop_requested()) {
            throw; // the check was cut short, which says nothing about the file
        }
        // It may be sound, so it stays. Should the trouble last, a download will put a new file in its place.
        Log::warning(std::string("A cached bundle cannot be read: ") + error.what());
    }
    return nullptr;
}

void BundleStore::fetch(const BundleInfo& bundle, const std::string& url, const std::stop_token& stop,
                        const std::function<void(std::int64_t)>& onReceived) const {
    try {
        AtomicFile file(_config.cache / bundle.relativePath());
        Sha256 hash;
        Http::get().stream({.url = url, .sizeLimit = bundle.size}, stop, [&](std::string_view bytes) {
            hash.add(bytes);
            file.append(bytes);
            onReceived(std::ssize(bytes));
        });
        if (hash.finish() != bundle.sha256) {
            throw HttpError(url, wrongHash);
        }
        file.commit();
    } catch (const DiskFullError& error) {
        throw DiskFullError(url + ": " + error.what());
    } catch (const FileError& error) {
        throw HttpError(url, error.what());
    }
}

} // namespace tovrelin
