#include "platform/content/AssetBundle.h"

#include "engine/Workers.h"
#include "platform/http/Http.h"

namespace tovrelin {
namespace {

File fetch(const std::string& address, const std::stop_token& stop) {
    // Callers put "file:///" in front of a path as it is. So the rest is not unescaped, and an absolute path
    // brings a fourth slash, which the system reads as one.
    constexpr std::string_view filePrefix = "file://";
    if (address.starts_with(filePrefix)) {
        return File::open(std::filesystem::path(address.substr(filePrefix.size())).lexically_normal());
    }
    File file = File::inMemory(address);
    Http::get().stream({.url = address, .sizeLimit = 256 << 20}, stop,
                       [&file](std::string_view bytes) { file.append(bytes); });
    return file;
}

} // namespace

Operation<std::shared_ptr<AssetBundle>> AssetBundle::download(const std::string& address) {
    return Workers::get().run([address](Job& job) {
        return std::make_shared<AssetBundle>(
            Archives{std::make_shared<BundleArchive>(fetch(address, job.stop))});
    });
}

std::optional<AssetFile> AssetBundle::read(const std::string& name) const {
    for (const auto& archive : _archives) {
        if (std::optional<AssetFile> file = archive->read(name)) {
            return file;
        }
    }
    return std::nullopt;
}

} // namespace tovrelin
