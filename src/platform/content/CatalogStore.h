#pragma once

#include "platform/content/Catalog.h"
#include "platform/content/ContentConfig.h"

#include <memory>
#include <mutex>
#include <stop_token>

namespace tovrelin {

using CatalogPtr = std::shared_ptr<const Catalog>;

/// The three places that a catalog comes from: the installation, the cache and the publisher's server. One
/// from the last two is signed by the publisher and built for this application line. Safe from any thread.
class CatalogStore {
public:
    explicit CatalogStore(ContentConfig config) : _config(std::move(config)) {}

    std::string remoteAddress() const { return _config.url + '/' + Catalog::fileName; }

    CatalogPtr readBuiltIn() const;

    /// Null if none is stored. One that must be refused is removed, with a log entry.
    CatalogPtr readStored() const;

    CatalogPtr fetchRemote(const std::stop_token& stop) const;

    /// Replaces the stored catalog in one step, unless this process has already stored a newer one.
    void store(const Catalog& catalog);

    /// Removes what a `store` left behind when its process died.
    void sweep() const;

private:
    CatalogPtr admit(std::string bytes, const std::string& origin) const;

    const ContentConfig _config;
    std::mutex _mutex;
    std::int64_t _storedSerial = 0;
};

} // namespace tovrelin
