/*
 * Serves assets from loose files in one folder, trying the known endings on a name to learn both
 * its file and its kind. Decoding and sharing are left to the base class.
 */
#include "engine/assets/BuiltInResources.h"

#include "base/File.h"

namespace tovrelin {
namespace {

class AssetFolder final : public AssetSource {
public:
    explicit AssetFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

private:
    std::optional<AssetFile> read(const std::string& name) const override {
        // A name may lead into a subfolder, but never out of this one.
        if (!isPlainPath(name)) {
            return std::nullopt;
        }
        // If several files share a name, the order of the endings decides: "a.template.json" is
        // taken before "a.png".
        for (const AssetEnding& ending : assetEndings) {
            const std::filesystem::path path = _folder / (name + std::string(ending.text));
            if (std::filesystem::exists(path)) {
                return AssetFile{name, ending.kind, path, readFile(path)};
            }
        }
        return std::nullopt;
    }

    std::string description() const override { return "the built-in resources"; }

    std::filesystem::path _folder;
};

} // namespace

BuiltInResources::BuiltInResources(const std::filesystem::path& folder)
    : _source(std::make_shared<AssetFolder>(folder)) {}

} // namespace tovrelin
