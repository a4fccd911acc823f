/*
 * Carries an update from check to installation and serves loads from the current release. A check
 * sets `_offered`, `update` turns that into `_pending`, and a size query or download installs it
 * through `provide`; `adopt` then records the result. Workers get copies of the shared pointers
 * they need, while the finishing callbacks change the members on the main thread. Errors thrown
 * while an operation is being started are turned into failed handles by `reported`.
 */
#include "platform/content/ReleaseCatalog.h"

#include "engine/Log.h"
#include "platform/content/StartingContent.h"

#include <fmt/format.h>

#include <algorithm>

namespace tovrelin {
namespace {

constexpr double shortestPause = 0.5;
constexpr double longestPause = 30;

// Takes what a worker has read over to the decoding step, with the bundle kept alive beside the
// file.
struct OpenedAsset {
    std::shared_ptr<AssetBundle> bundle;
    AssetFile file;
};

/// The operation that `begin` starts, or a failed one if it throws. Either way a failure is logged once.
template <class Begin>
auto reported(const std::string& what, const Begin& begin) {
    decltype(begin()) operation;
    try {
        operation = begin();
    } catch (...) {
        // The handle from `begin` never arrived, so a fresh one is started just to carry the
        // failure.
        operation = decltype(operation)::begin();
        operation.fail(ErrorReport::caught());
    }
    operation.state().whenFailed(
        [what](const ErrorReport& error) { Log::error(what + " failed: " + error.message); });
    return operation;
}

} // namespace

ReleaseCatalog::ReleaseCatalog(const ContentConfig& config)
    : _catalogs(std::make_shared<CatalogStore>(config)),
      _bundles(std::make_shared<BundleStore>(config)),
      _installer(std::make_shared<Installer>(config, _catalogs, _bundles)),
      _essentialKeys(config.essentialKeys) {}

// Defined ahead of its callers because its return type is deduced from the body; the same goes for
// `runWriting` and `provide`.
template <class Begin>
auto ReleaseCatalog::updateStep(const std::string& what, const Begin& begin) {
    auto operation = reported(what, begin);
    operation.state().whenFailed([this](const ErrorReport&) {
        // Repeated failures give pauses of 0.5, 1, 2, 4, 8, 16 and then 30 seconds, as 32 is cut
        // to the limit. The lower bound is what gets the doubling away from 0.
        _pauseBeforeCheck = std::clamp(2 * _pauseBeforeCheck, shortestPause, longestPause);
    });
    return operation;
}

template <class Work, class Finish>
auto ReleaseCatalog::runWriting(Work work, Finish finish) {
    // `_current` is copied here, on the main thread, because the worker may not read the member
    // itself.
    const auto mindingTheDisk = [work = std::move(work), installer = _installer,
                                 running = _current](Job& job) {
        try {
            return work(job);
        } catch (const DiskFullError&) {
            // Freeing space does not rescue this attempt: the error goes on, and the operation
            // fails.
            installer->giveSpaceBack(running);
            throw;
        }
    };
    return Workers::get().run(mindingTheDisk, std::move(finish));
}

Operation<> ReleaseCatalog::initialize() {
    // Once there is a catalog, downloads may be running, and a second sweep would take their files.
    if (_current) {
        return Operation<>::succeededWith({});
    }
    // Callers that overlap share one run. A run that has failed is not returned again; a new one
    // starts below.
    if (_initialization && !_initialization.done()) {
        return _initialization;
    }
    const auto choose = [catalogs = _catalogs, bundles = _bundles, keys = _essentialKeys](Job& job) {
        return StartingContent::choose(*catalogs, *bundles, keys, job.stop);
    };
    const auto startOn = [this](StartingContent content) {
        adopt(content.catalog, std::move(content.essentialArchives));
        // This can exceed the serial just adopted, so it is kept apart from `_wholeSerial`.
        _highestSerial = std::max(_highestSerial, content.highestSerial);
        return std::monostate{};
    };
    _initialization =
        reported("The content initialisation", [&] { return Workers::get().run(choose, startOn); });
    return _initialization;
}

// Blocks until there is a catalog, starting the initialisation if necessary, and throws if that
// fails. Work for a worker must call this before it is handed over, as `provide` and `beginLoad`
// do.
const CatalogPtr& ReleaseCatalog::current() {
    if (!_current) {
        initialize().wait();
    }
    if (!_current) {
        throw Error("there is no catalog: " + _initialization.error().message);
    }
    return _current;
}

Operation<ContentCatalog::CatalogIds> ReleaseCatalog::checkForUpdates() {
    return updateStep("The catalog check", [this] {
        // A check needs to know what the device has, but it goes on if that is nothing: it is the way out.
        if (!_initialization) {
            initialize();
        }
        // Only the end of the initialisation matters here, so its result is not examined.
        _initialization.wait();
        return Workers::get().run(
            [catalogs = _catalogs](Job& job) { return catalogs->fetchRemote(job.stop); },
            [this](const CatalogPtr& remote) { return consider(remote); }, _pauseBeforeCheck);
    });
}

ContentCatalog::CatalogIds ReleaseCatalog::consider(const CatalogPtr& remote) {
    // Equality is tested before age. With 5 whole and 8 the highest seen, a remote 5 means no
    // update, 7 is refused and 8 is offered.
    if (remote->serial == _wholeSerial) {
        _pauseBeforeCheck = 0;
        return {};
    }
    if (remote->serial < _highestSerial) {
        throw Error(fmt::format("{}: the catalog's serial {} is older than this device's {}",
                                _catalogs->remoteAddress(), remote->serial, _highestSerial));
    }
    _offered = remote;
    return {_catalogs->remoteAddress()};
}

Operation<std::vector<ResourceLocator>> ReleaseCatalog::update(const CatalogIds& ids) {
    return updateStep("The catalog update", [&] {
        std::vector<ResourceLocator> locators;
        for (const std::string& id : ids) {
            if (!_offered || id != _catalogs->remoteAddress()) {
                throw LookupError(id + ": no check has found an update of this catalog");
            }
            // An overlapping update may have completed it since the check.
            _pending = _offered->serial > _wholeSerial ? _offered : nullptr;
            ResourceLocator& locator = locators.emplace_back(ResourceLocator{id, {}});
            for (const auto& [key, bundle] : _offered->bundleOfKey) {
                locator.keys.push_back(key);
            }
        }
        return Operation<std::vector<ResourceLocator>>::succeededWith(std::move(locators));
    });
}

CatalogPtr ReleaseCatalog::pendingFor(const Keys& keys) const {
    // A running game that asks for its own keys is about to load them, and from the release that it runs on.
    const bool namesEssential = std::ranges::find_first_of(keys, _essentialKeys) != keys.end();
    return !_keepsRelease || namesEssential ? _pending : nullptr;
}

template <class Yield>
auto ReleaseCatalog::provide(const Keys& keys, Fetch fetch, Yield yield) {
    // Taken once, so that the work, its outcome and the failure handler all concern the same
    // update, even if `_pending` changes meanwhile.
    const CatalogPtr pending = pendingFor(keys);
    Keys wanted = keys;
    if (pending) {
        // A release counts only with its essential bundles, so they join the request and the
        // reported size, whatever the caller named.
        wanted.insert(wanted.end(), _essentialKeys.begin(), _essentialKeys.end());
    }

    const auto work = [=, release = pending ? pending : current(), bundles = _bundles,
                       installer = _installer](Job& job) {
        const std::vector<BundleInfo> missing = bundles->missingAmong(release->bundlesFor(wanted), job.stop);
        // A size query that finds nothing missing installs the update as well. If bundles are
        // missing, it only reports their size and the update stays pending.
        if (pending && (fetch == Fetch::Yes || missing.empty())) {
            return Outcome{totalSize(missing), pending, installer->install(*pending, missing, job)};
        }
        if (fetch == Fetch::Yes) {
            bundles->download(missing, job);
        }
        return Outcome{totalSize(missing)};
    };
    // Without an installation `stored` is null, and `adopt` does nothing.
    auto operation = runWriting(work, [this, yield](Outcome outcome) {
        adopt(outcome.stored, std::move(outcome.verified));
        return yield(outcome.missingBytes);
    });
    operation.state().whenFailed([this, pending](const ErrorReport&) {
        // A later `update` may have put another catalog here, which this failure must not discard.
        if (_pending == pending) {
            _pending = nullptr;
        }
    });
    return operation;
}

Operation<std::int64_t> ReleaseCatalog::downloadSize(const Keys& keys) {
    return updateStep("The size query for " + _catalogs->remoteAddress(),
                      [&] { return provide(keys, Fetch::No, std::identity()); });
}

Operation<> ReleaseCatalog::downloadDependencies(const Keys& keys) {
    return updateStep("The download", [&] {
        return provide(keys, Fetch::Yes, [](std::int64_t) { return std::monostate{}; });
    });
}

void ReleaseCatalog::adopt(const CatalogPtr& catalog, AssetBundle::Archives verified) {
    if (!catalog || catalog->serial <= _wholeSerial) {
        return;
    }
    _wholeSerial = catalog->serial;
    _highestSerial = std::max(_highestSerial, catalog->serial);
    _pauseBeforeCheck = 0;
    // A pending update newer than the adopted release survives: adopting 6 clears a pending 6 but
    // leaves a 7.
    if (_pending && _pending->serial <= catalog->serial) {
        _pending = nullptr;
    }
    // Once the release is kept, a completed update raises only the serials, so loads continue from
    // `_current`. A process that has no catalog yet takes this one regardless.
    if (!_keepsRelease || !_current) {
        _current = catalog;
        _essentialArchives = std::move(verified);
    }
}

ContentCatalog::Load ReleaseCatalog::load(const std::string& key) {
    return reported("The load of \"" + key + '"', [&] { return beginLoad(key); });
}

ContentCatalog::Load ReleaseCatalog::beginLoad(const std::string& key) {
    std::vector<std::pair<BundleInfo, std::string>> sources;
    for (const BundleInfo& bundle : current()->bundlesFor({key})) {
        const auto options = std::make_shared<BundleRequestOptions>(bundle.size, bundle.sha256);
        // The hook runs here, before the work is handed over, because it belongs to the main
        // thread.
        sources.emplace_back(bundle, rewrite({bundle.name, _bundles->addressOf(bundle), options}));
    }
    const std::string assetName = rewrite({key, key, nullptr});

    const auto read = [sources, assetName, bundles = _bundles](Job& job) {
        AssetBundle::Archives archives;
        for (const auto& [bundle, address] : sources) {
            archives.push_back(bundles->open(bundle, address, job.stop));
            // The extra share stands for the asset itself: with three bundles, progress goes to
            // 1/4, 2/4 and 3/4.
            job.progress = static_cast<float>(archives.size()) / static_cast<float>(sources.size() + 1);
        }
        AssetFile file = archives.front()->require(assetName);
        return OpenedAsset{std::make_shared<AssetBundle>(std::move(archives)), std::move(file)};
    };
    const auto decode = [](OpenedAsset opened) {
        // The asset shares ownership with its bundle, so further loads from it find the file verified and
        // open.
        const auto owner = std::make_shared<std::pair<std::shared_ptr<Asset>, std::shared_ptr<AssetBundle>>>(
            opened.bundle->decode(std::move(opened.file)), opened.bundle);
        // The result points at the asset but owns the whole pair, so the bundle lives as long as
        // any user of the asset.
        return std::shared_ptr<Asset>(owner, owner->first.get());
    };
    // The held handle keeps the asset loaded after the caller drops its own. Loading counts as
    // writing because opening a bundle may fetch it.
    return _heldLoads.emplace_back(runWriting(read, decode));
}

std::string ReleaseCatalog::rewrite(const ResourceLocation& location) const {
    return locationHook ? locationHook(location) : location.internalId;
}

void ReleaseCatalog::release(const AnyOperation& operation) {
    // Only loads are held, so releasing another kind of operation, or the same load twice, changes
    // nothing.
    std::erase(_heldLoads, operation);
}

} // namespace tovrelin
