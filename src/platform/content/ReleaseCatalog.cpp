#include "platform/content/ReleaseCatalog.h"

#include "engine/Log.h"
#include "platform/content/StartingContent.h"

#include <fmt/format.h>

#include <algorithm>

namespace tovrelin {
namespace {

constexpr double shortestPause = 0.5;
constexpr double longestPause = 30;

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
      _essentialKeys(config.essentialKeys) {}

template <class Begin>
auto ReleaseCatalog::updateStep(const std::string& what, const Begin& begin) {
    auto operation = reported(what, begin);
    operation.state().whenFailed([this](const ErrorReport&) {
        _pauseBeforeCheck = std::clamp(2 * _pauseBeforeCheck, shortestPause, longestPause);
    });
    return operation;
}

Operation<> ReleaseCatalog::initialize() {
    // Once there is a catalog, downloads may be running, and a second sweep would take their files.
    if (_current) {
        return Operation<>::succeededWith({});
    }
    if (_initialization && !_initialization.done()) {
        return _initialization;
    }
    const auto choose = [catalogs = _catalogs, bundles = _bundles, keys = _essentialKeys](Job& job) {
        return StartingContent::choose(*catalogs, *bundles, keys, job.stop);
    };
    const auto adopt = [this](StartingContent content) {
        makeCurrent(content.catalog);
        _highestSerial = std::max(_highestSerial, content.highestSerial);
        _essentialArchives = std::move(content.essentialArchives);
        return std::monostate{};
    };
    _initialization =
        reported("The content initialisation", [&] { return Workers::get().run(choose, adopt); });
    return _initialization;
}

const Catalog& ReleaseCatalog::current() {
    if (!_current) {
        initialize().wait();
    }
    if (!_current) {
        throw Error("there is no catalog: " + _initialization.error().message);
    }
    return *_current;
}

Operation<ContentCatalog::CatalogIds> ReleaseCatalog::checkForUpdates() {
    return updateStep("The catalog check", [this] {
        // A check needs to know what the device has, but it goes on if that is nothing: it is the way out.
        if (!_initialization) {
            initialize();
        }
        _initialization.wait();
        return Workers::get().run(
            [catalogs = _catalogs](Job& job) { return catalogs->fetchRemote(job.stop); },
            [this](const CatalogPtr& remote) { return consider(remote); }, _pauseBeforeCheck);
    });
}

ContentCatalog::CatalogIds ReleaseCatalog::consider(const CatalogPtr& remote) {
    if (_current && remote->serial == _current->serial) {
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
            // An overlapping update may have made it current since the check.
            _pending = _current && _current->serial >= _offered->serial ? nullptr : _offered;
            ResourceLocator& locator = locators.emplace_back(ResourceLocator{id, {}});
            for (const auto& [key, bundle] : _offered->bundleOfKey) {
                locator.keys.push_back(key);
            }
        }
        return Operation<std::vector<ResourceLocator>>::succeededWith(std::move(locators));
    });
}

ReleaseCatalog::Wanted ReleaseCatalog::wantedFor(Keys keys) {
    if (!_pending) {
        return {current().bundlesFor(keys), nullptr};
    }
    keys.insert(keys.end(), _essentialKeys.begin(), _essentialKeys.end());
    return {_pending->bundlesFor(keys), _pending};
}

Operation<std::int64_t> ReleaseCatalog::downloadSize(const Keys& keys) {
    return updateStep("The size query for " + _catalogs->remoteAddress(), [&] {
        const Wanted wanted = wantedFor(keys);
        const auto measure = [wanted, catalogs = _catalogs, bundles = _bundles](Job& job) {
            const std::int64_t size = totalSize(bundles->missingAmong(wanted.bundles, job.stop));
            if (size == 0 && wanted.pending) {
                catalogs->store(*wanted.pending);
            }
            return size;
        };
        return Workers::get().run(measure, [this, wanted](std::int64_t size) {
            if (size == 0) {
                makeCurrent(wanted.pending);
            }
            return size;
        });
    });
}

Operation<> ReleaseCatalog::downloadDependencies(const Keys& keys) {
    return updateStep("The download", [&] {
        const Wanted wanted = wantedFor(keys);
        const auto download = [wanted, catalogs = _catalogs, bundles = _bundles](Job& job) {
            bundles->download(bundles->missingAmong(wanted.bundles, job.stop), job);
            if (wanted.pending) {
                catalogs->store(*wanted.pending);
            }
            return wanted.pending;
        };
        return Workers::get().run(download, [this](const CatalogPtr& stored) {
            makeCurrent(stored);
            return std::monostate{};
        });
    });
}

void ReleaseCatalog::makeCurrent(const CatalogPtr& catalog) {
    if (!catalog || (_current && _current->serial >= catalog->serial)) {
        return;
    }
    _current = catalog;
    _highestSerial = std::max(_highestSerial, catalog->serial);
    _pauseBeforeCheck = 0;
    if (_pending && _pending->serial <= catalog->serial) {
        _pending = nullptr;
    }
}

ContentCatalog::Load ReleaseCatalog::load(const std::string& key) {
    return reported("The load of \"" + key + '"', [&] { return beginLoad(key); });
}

ContentCatalog::Load ReleaseCatalog::beginLoad(const std::string& key) {
    std::vector<std::pair<BundleInfo, std::string>> sources;
    for (const BundleInfo& bundle : current().bundlesFor({key})) {
        const auto options = std::make_shared<BundleRequestOptions>(bundle.size, bundle.sha256);
        sources.emplace_back(bundle, rewrite({bundle.name, _bundles->addressOf(bundle), options}));
    }
    const std::string assetName = rewrite({key, key, nullptr});

    const auto read = [sources, assetName, bundles = _bundles](Job& job) {
        AssetBundle::Archives archives;
        for (const auto& [bundle, address] : sources) {
            archives.push_back(bundles->open(bundle, address, job.stop));
            job.progress = static_cast<float>(archives.size()) / static_cast<float>(sources.size() + 1);
        }
        std::optional<AssetFile> file = archives.front()->read(assetName);
        if (!file) {
            throw LookupError(archives.front()->origin() + " holds no asset \"" + assetName + '"');
        }
        return OpenedAsset{std::make_shared<AssetBundle>(std::move(archives)), *std::move(file)};
    };
    const auto decode = [](OpenedAsset opened) {
        // The asset shares ownership with its bundle, so further loads from it find the file verified and
        // open.
        const auto owner = std::make_shared<std::pair<std::shared_ptr<Asset>, std::shared_ptr<AssetBundle>>>(
            opened.bundle->decode(std::move(opened.file)), opened.bundle);
        return std::shared_ptr<Asset>(owner, owner->first.get());
    };
    return _heldLoads.emplace_back(Workers::get().run(read, decode));
}

std::string ReleaseCatalog::rewrite(const ResourceLocation& location) const {
    return locationHook ? locationHook(location) : location.internalId;
}

void ReleaseCatalog::release(const AnyOperation& operation) {
    std::erase(_heldLoads, operation);
}

} // namespace tovrelin
