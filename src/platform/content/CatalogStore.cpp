#include "platform/content/CatalogStore.h"

#include "engine/Log.h"
#include "platform/http/Http.h"

#include <fmt/format.h>

namespace tovrelin {

namespace fs = std::filesystem;

CatalogPtr CatalogStore::readBuiltIn() const {
    const fs::path path = _config.builtInRelease() / Catalog::fileName;
    return std::make_shared<Catalog>(Catalog::readTrusted(readFile(path), path));
}

CatalogPtr CatalogStore::readStored() const {
    const fs::path path = _config.cache / Catalog::fileName;
    std::error_code ignored;
    if (!fs::exists(path, ignored)) {
        return nullptr;
    }
    try {
        return admit(readFile(path), path);
    } catch (const Error& error) {
        Log::warning(std::string("The stored catalog was dropped: ") + error.what());
        fs::remove(path, ignored);
        return nullptr;
    }
}

CatalogPtr CatalogStore::fetchRemote(const std::stop_token& stop) const {
    // The catalog is the one file of a release that changes under its name.
    const HttpRequest request{
        .url = remoteAddress(), .sizeLimit = 16 << 20, .headers = {"Cache-Control: no-cache"}};
    return admit(Http::get().fetch(request, stop), request.url);
}

void CatalogStore::store(const Catalog& catalog) {
    const std::scoped_lock lock(_mutex);
    if (catalog.serial >= _storedSerial) {
        writeFileAtomically(_config.cache / Catalog::fileName, catalog.fileBytes);
        _storedSerial = catalog.serial;
    }
}

void CatalogStore::sweep() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_config.cache, ignored)) {
        if (AtomicFile::isTemporary(entry.path())) {
            fs::remove(entry.path(), ignored);
        }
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
