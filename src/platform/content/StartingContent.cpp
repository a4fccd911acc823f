#include "platform/content/StartingContent.h"

#include "engine/Log.h"

namespace tovrelin {
namespace {

/// Reads the stored catalog, unless the installation has overtaken it, and clears the cache of all that is
/// no longer wanted.
CatalogPtr tidyCache(const CatalogStore& catalogs, const BundleStore& bundles, const CatalogPtr& builtIn) {
    const auto ifNewer = [](const CatalogPtr& catalog, const CatalogPtr& other) {
        return catalog && other && catalog->serial <= other->serial ? nullptr : catalog;
    };
    catalogs.removeTemporaries();
    bundles.removeTemporaries();

    CatalogPtr stored;
    try {
        stored = ifNewer(catalogs.readStored(), builtIn);
        const CatalogPtr unfinished = ifNewer(catalogs.readUnfinished(), stored ? stored : builtIn);
        bundles.sweep({builtIn, stored, unfinished});
    } catch (const FileError& error) {
        // There is no telling which bundles it names, so they all stay.
        Log::warning(std::string("A stored catalog cannot be read: ") + error.what());
    }
    return stored;
}

} // namespace

StartingContent StartingContent::choose(const CatalogStore& catalogs, BundleStore& bundles,
                                        const std::vector<std::string>& essentialKeys,
                                        const std::stop_token& stop) {
    CatalogPtr builtIn;
    std::string builtInFault;
    try {
        builtIn = catalogs.readBuiltIn();
    } catch (const Error& error) {
        builtInFault = error.what();
    }

    const CatalogPtr stored = tidyCache(catalogs, bundles, builtIn);
    if (!stored && !builtIn) {
        throw Error(builtInFault);
    }
    if (!stored) {
        return {builtIn, builtIn->serial, {}};
    }
    if (!builtIn) {
        Log::warning("The built-in catalog is unreadable: " + builtInFault);
    }
    try {
        return {stored, stored->serial, bundles.openAllHeld(stored->bundlesFor(essentialKeys), stop)};
    } catch (const Error& error) {
        // The stored catalog and its sound bundles stay, so the next update fetches only what was lost.
        Log::warning(std::string("The downloaded release is incomplete: ") + error.what());
        return {builtIn ? builtIn : stored, stored->serial, {}};
    }
}

} // namespace tovrelin
