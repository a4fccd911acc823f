#pragma once

#include "engine/Operation.h"
#include "engine/Service.h"
#include "engine/assets/Asset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovrelin {

/// What a location may carry beside its address.
struct LocationData {
    virtual ~LocationData() = default;
    virtual std::string text() const = 0;
};

/// The data of a bundle's location.
struct BundleRequestOptions : LocationData {
    BundleRequestOptions(std::int64_t size, std::string sha256) : size(size), sha256(std::move(sha256)) {}

    std::string text() const override { return std::to_string(size) + " bytes, SHA-256 " + sha256; }

    std::int64_t size;
    std::string sha256;
};

/// Something that is about to be loaded: an asset, or a bundle that it needs.
struct ResourceLocation {
    /// The asset's key or the bundle's name.
    std::string primaryKey;

    /// The asset's name inside its bundle, or the bundle's path or web address.
    std::string internalId;
    std::shared_ptr<const LocationData> data;
};

/// A catalog and the keys that it can locate.
struct ResourceLocator {
    std::string id;
    std::vector<std::string> keys;
};

/// Assets by key, and updates to them. Its operations report failure through their handles, never by
/// throwing.
class ContentCatalog : public Service<ContentCatalog> {
public:
    using Keys = std::vector<std::string>;
    using CatalogIds = std::vector<std::string>;
    using Load = Operation<std::shared_ptr<Asset>>;

    /// Called on the main thread for each location before it is loaded; returns the internal id to load from.
    std::function<std::string(const ResourceLocation&)> locationHook;

    virtual ~ContentCatalog() = default;

    /// Touches no network. It may be called again, and then succeeds at once if it has before.
    virtual Operation<> initialize() = 0;

    /// Yields the ids of the catalogs that have an update.
    virtual Operation<CatalogIds> checkForUpdates() = 0;

    /// Makes the updates that a check has found pending: size queries and downloads use them, loads do not.
    virtual Operation<std::vector<ResourceLocator>> update(const CatalogIds& ids) = 0;

    /// Yields the bytes that `downloadDependencies` would fetch. If there are none, a pending update is
    /// complete.
    virtual Operation<std::int64_t> downloadSize(const Keys& keys) = 0;

    /// Fetches the union of what the keys need. This ends a pending update: it is stored and becomes current,
    /// or else the download fails.
    virtual Operation<> downloadDependencies(const Keys& keys) = 0;

    /// From now on the process keeps its release, and an update that completes is stored for the next start.
    /// Size queries and downloads then concern a pending update only if they name a key that a start needs.
    virtual void keepRelease() = 0;

    /// Fetches the asset's bundles if they are not held. The asset stays loaded until the load is released.
    virtual Load load(const std::string& key) = 0;

    /// Lets go of whatever the catalog holds for an operation.
    virtual void release(const AnyOperation& operation) = 0;
};

/// The asset of a finished load. Throws an error that names `key` if the load failed or gave another type.
template <class T>
std::shared_ptr<T> loadedAsset(const ContentCatalog::Load& load, const std::string& key) {
    if (auto asset = std::dynamic_pointer_cast<T>(load.result())) {
        return asset;
    }
    const std::string cause = load.succeeded() ? "it is of another type" : load.error().message;
    throw LookupError("the catalog cannot deliver the " + typeName(typeid(T)) + " \"" + key + "\": " + cause);
}

} // namespace tovrelin
