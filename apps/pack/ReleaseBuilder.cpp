#include "pack/ReleaseBuilder.h"

#include "base/Owned.h"
#include "engine/assets/AssetFile.h"

#include <zip.h>

namespace tovrelin {
namespace {

namespace fs = std::filesystem;

/// The source file's ending tells the asset's kind; with any other ending it is a text asset.
std::string entryNameOf(const Manifest::Asset& asset) {
    return asset.key + std::string(assetEndingOf(asset.file.native()).value_or(assetEndings.back()).text);
}

bool addEntry(zip_t* archive, const Manifest::Asset& asset) {
    zip_source_t* source = zip_source_file(archive, asset.file.c_str(), 0, 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, entryNameOf(asset).c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // The file's time and permissions would change the bundle's hash although its content is the same.
    constexpr zip_uint16_t earliestDate = 1 << 5 | 1;
    constexpr zip_uint32_t readableFile = 0100644U << 16;
    constexpr zip_uint32_t compressionLevel = 6;
    return zip_file_set_dostime(archive, index, 0, earliestDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, readableFile) == 0 &&
           zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compressionLevel) == 0;
}

void writeArchive(const Manifest::Bundle& bundle, const fs::path& path) {
    Owned<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    if (!archive) {
        throw FileError("cannot create " + path.string());
    }
    for (const Manifest::Asset& asset : bundle.assets) {
        if (!addEntry(archive.get(), asset)) {
            throw FileError("cannot pack " + asset.file.string() + ": " + zip_strerror(archive.get()));
        }
    }
    if (zip_close(archive.get()) != 0) {
        throw FileError("cannot write " + path.string() + ": " + zip_strerror(archive.get()));
    }
    [[maybe_unused]] const zip_t* freedByClosing = archive.release();
}

BundleInfo buildBundle(const Manifest::Bundle& bundle, const fs::path& folder) {
    // The final name holds the hash, which is known only once the file is written.
    const fs::path draft = folder / "bundles" / (bundle.name + ".partial");
    fs::create_directories(draft.parent_path());
    writeArchive(bundle, draft);

    const File file = File::open(draft);
    BundleInfo info{bundle.name, file.size(), Sha256::ofFile(file), bundle.dependencies};
    fs::rename(draft, folder / info.relativePath());
    return info;
}

} // namespace

Catalog buildRelease(const Manifest& manifest, const PrivateKey& key, const fs::path& folder) {
    Catalog catalog{manifest.serial, manifest.applicationLine, {}, {}, {}};
    for (const Manifest::Bundle& bundle : manifest.bundles) {
        catalog.bundles[bundle.name] = buildBundle(bundle, folder);
        for (const Manifest::Asset& asset : bundle.assets) {
            catalog.bundleOfKey[asset.key] = bundle.name;
        }
    }
    catalog.fileBytes = catalog.writeSigned(key);
    writeFileAtomically(folder / Catalog::fileName, catalog.fileBytes);
    return catalog;
}

} // namespace tovrelin
