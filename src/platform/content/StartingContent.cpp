#include "platform/content/StartingContent.h"

#include "engine/Log.h"

namespace tovrelin {
namespace {

std::vector<BundleInfo> bundlesNamedBy(std::initializer_list<CatalogPtr> catalogs) {
    std::vector<BundleInfo> named;
    for (const CatalogPtr& catalog : catalogs) {
        if (catalog) {
            for (const auto& [name, bundle] : catalog->bundles) {
                named.push_back(bundle);
            }
        }
    }
    return named;
}

std::vector<BundleStore::Archive> openAllHeld(const std::vector<BundleInfo>& wanted, BundleStore& bundles,
                                              const std::stop_token& stop) {
    std::vector<BundleStore::Archive> archives;
    for (const BundleInfo& bundle : wanted) {
        if (!archives.emplace_back(bundles.openIfHeld(bundle, stop))) {
            throw LookupError("its bundle \"" + bundle.name + "\" is missing");
        }
    }
    return archives;
}

} // namespace

StartingContent StartingContent::choose(const CatalogStore& catalogs, BundleStore& bundles,
                                        const std::vector<std::string>& essentialKeys,
                                        const std::stop_token& stop) {
    CatalogPtr stored = catalogs.readStored();
    CatalogPtr builtIn;
    try {
        builtIn = catalogs.readBuiltIn();
    } catch (const Error& error) {
        if (!stored) {
            throw;
        }
        Log::warning(std::string("The built-in catalog is unreadable: ") + error.what());
    }
    if (stored && builtIn && stored->serial <= builtIn->serial) {
        stored = nullptr; // a newer installation has overtaken it
    }

    catalogs.sweep();
    bundles.sweep(bundlesNamedBy({stored, builtIn}));

    if (!stored) {
        return {builtIn, builtIn->serial, {}};
    }
    try {
        return {stored, stored->serial, openAllHeld(stored->bundlesFor(essentialKeys), bundles, stop)};
    } catch (const Error& error) {
        // The stored catalog and its sound bundles stay, so the next update fetches only what was lost.
        Log::warning(std::string("The downloaded release is incomplete: ") + error.what());
        return {builtIn ? builtIn : stored, stored->serial, {}};
    }
}

} // namespace tovrelin
