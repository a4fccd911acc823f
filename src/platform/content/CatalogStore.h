#pragma once

#include "platform/content/Catalog.h"
#include "platform/content/ContentConfig.h"

#include <stop_token>

namespace tovrelin {

/// The three places that a catalog comes from: the installation, the cache and the publisher's server. One
/// from the last two is signed by the publisher and built for this application line. Safe from any thread.
class CatalogStore {
public:
    explicit CatalogStore(ContentConfig config) : _config(std::move(config)) {}

    std::string remoteAddress() const { return _config.url + '/' + Catalog::fileName; }

    CatalogPtr readBuiltIn() const;

    /// Null if none is stored. One that must be refused is removed, with a log entry; one that cannot be
    /// opened stays, and is a FileError.
    CatalogPtr readStored() const;

    /// The same for the catalog of an update that was begun. It only says which bundles are worth keeping.
    CatalogPtr readUnfinished() const;

    CatalogPtr fetchRemote(const std::stop_token& stop) const;

    /// Each replaces its catalog in one step.
    void store(const Catalog& catalog) const;
    void storeUnfinished(const Catalog& catalog) const;

    void forgetUnfinished() const;

    /// Removes what a `store` left behind when its process died.
    void removeTemporaries() const;

private:
    CatalogPtr readCached(const char* fileName) const;
    CatalogPtr admit(std::string bytes, const std::string& origin) const;

    const ContentConfig _config;
};

} // namespace tovrelin
