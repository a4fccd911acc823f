/*
 * Reads catalogs from the installation, the cache and the server, and writes the two that the
 * cache holds. Cached and fetched bytes both go through `admit`, which checks the signature and
 * the application line, so a file stored earlier gets no more credit than a download. Storing
 * writes the catalog's `fileBytes`, because the next read has to verify them again.
 */
#include "platform/content/CatalogStore.h"

#include "engine/Log.h"
#include "platform/http/Http.h"

#include <fmt/format.h>

namespace tovrelin {
namespace {

namespace fs = std::filesystem;

constexpr const char* unfinishedFileName = "unfinished";

} // namespace

CatalogPtr CatalogStore::readBuiltIn() const {
    const fs::path path = _config.builtInRelease() / Catalog::fileName;
    return std::make_shared<Catalog>(Catalog::readTrusted(readFile(path), path));
}

CatalogPtr CatalogStore::readStored() const {
    return readCached(Catalog::fileName);
}

CatalogPtr CatalogStore::readUnfinished() const {
    return readCached(unfinishedFileName);
}

CatalogPtr CatalogStore::fetchRemote(const std::stop_token& stop) const {
    // The catalog is the one file of a release that changes under its name.
    const HttpRequest request{
        .url = remoteAddress(),
        .sizeLimit = 16 << 20,
        .timeLimit = std::chrono::seconds(20),
        .headers = {"Cache-Control: no-cache"},
    };
    return admit(Http::get().fetch(request, stop), request.url);
}

void CatalogStore::store(const Catalog& catalog) const {
    writeFileAtomically(_config.cache / Catalog::fileName, catalog.fileBytes);
}

void CatalogStore::storeUnfinished(const Catalog& catalog) const {
    writeFileAtomically(_config.cache / unfinishedFileName, catalog.fileBytes);
}

void CatalogStore::forgetUnfinished() const {
    std::error_code ignored;
    fs::remove(_config.cache / unfinishedFileName, ignored);
}

void CatalogStore::removeTemporaries() const {
    AtomicFile::removeTemporaries(_config.cache);
}

CatalogPtr CatalogStore::readCached(const char* fileName) const {
    const fs::path path = _config.cache / fileName;
    std::error_code ignored;
    // An error from this query counts as absence too, since this overload returns false instead of
    // throwing.
    if (!fs::exists(path, ignored)) {
        return nullptr;
    }
    try {
        return admit(readFile(path), path);
    } catch (const FormatError& error) {
        Log::warning(std::string("A stored catalog was dropped: ") + error.what());
        // Only a FormatError leads here, so a refused file goes and the next read finds none.
        // Other errors, such as a failed open, pass through and leave the file in place.
        fs::remove(path, ignored);
        return nullptr;
    }
}

CatalogPtr CatalogStore::admit(std::string bytes, const std::string& origin) const {
    auto catalog =
        std::make_shared<Catalog>(Catalog::readVerified(std::move(bytes), _config.publicKey, origin));
    if (catalog->applicationLine != _config.applicationLine) {
        throw FormatError(fmt::format("{}: the catalog is built for application line {}, and this is {}",
                                      origin, catalog->applicationLine, _config.applicationLine));
    }
    return catalog;
}

} // namespace tovrelin
