#include "platform/content/BundleArchive.h"

#include "base/Owned.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>

namespace tovrelin {
namespace {

std::atomic<long> openArchives = 0;

void closeArchive(zip_t* archive) {
    zip_discard(archive);
    --openArchives;
}

} // namespace

BundleArchive::BundleArchive(const File& file) {
    adopt(file);
}

BundleArchive::BundleArchive(std::function<File()> open) : _open(std::move(open)) {
    adopt(_open());
    // The other half is for the game, and for reading the archives that are closed.
    if (openArchives > ::sysconf(_SC_OPEN_MAX) / 2) {
        _zip.reset();
    }
}

void BundleArchive::adopt(const File& file) {
    _origin = file.name();
    // The library takes the descriptor over if it succeeds, so it gets a duplicate.
    const int descriptor = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    zip_t* archive = zip_fdopen(descriptor, 0, nullptr);
    if (archive == nullptr) {
        ::close(descriptor);
        throw FormatError(_origin + ": not a readable bundle");
    }
    ++openArchives;
    _zip.reset(archive, closeArchive);

    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const char* entry = zip_get_name(archive, i, 0);
        const std::string_view entryName = entry ? entry : "";
        if (const std::optional<AssetEnding> ending = assetEndingOf(entryName)) {
            _assetNames.emplace_back(entryName.substr(0, entryName.size() - ending->text.size()));
        }
    }
}

std::optional<AssetFile> BundleArchive::read(const std::string& assetName) const {
    if (!_zip) {
        const bool held = std::ranges::find(_assetNames, assetName) != _assetNames.end();
        return held ? BundleArchive(_open()).read(assetName) : std::nullopt;
    }

    const std::scoped_lock lock(_mutex);
    for (const AssetEnding& ending : assetEndings) {
        const std::string entryName = assetName + std::string(ending.text);
        const zip_int64_t index = zip_name_locate(_zip.get(), entryName.c_str(), 0);
        if (index < 0) {
            continue;
        }

        AssetFile asset{assetName, ending.kind, _origin + ": " + entryName, {}};
        const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(_zip.get(), index, 0));
        if (!entry) {
            throw FormatError(asset.origin + ": " + zip_strerror(_zip.get()));
        }
        // Read to the very end, whatever size the entry claims: only there is its checksum compared.
        std::vector<char> buffer(std::size_t{64} << 10);
        while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
            if (count < 0) {
                throw FormatError(asset.origin + ": " + zip_file_strerror(entry.get()));
            }
            asset.bytes.append(buffer.data(), count);
        }
        return asset;
    }
    return std::nullopt;
}

AssetFile BundleArchive::require(const std::string& assetName) const {
    std::optional<AssetFile> file = read(assetName);
    if (!file) {
        throw LookupError(_origin + " holds no asset \"" + assetName + '"');
    }
    return *std::move(file);
}

} // namespace tovrelin
