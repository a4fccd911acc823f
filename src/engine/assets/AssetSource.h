#pragma once

#include "base/Error.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetFile.h"

#include <map>
#include <memory>
#include <set>

namespace tovrelin {

/// A place that holds assets by name, and in which their references to each other are resolved. An asset is
/// decoded once and shared for as long as anyone holds it. Owned by a shared pointer; main thread only.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;

    /// Null if there is no such asset. Throws if there is one and it is faulty.
    std::shared_ptr<Asset> find(const std::string& name);

    /// Throws a LookupError if there is no such asset of type `T`.
    template <class T>
    std::shared_ptr<T> load(const std::string& name) {
        if (auto asset = std::dynamic_pointer_cast<T>(find(name))) {
            return asset;
        }
        throw LookupError("no " + typeName(typeid(T)) + " named \"" + name + "\" in " + description());
    }

    /// Makes the asset of a file of this source that has been read already.
    std::shared_ptr<Asset> decode(AssetFile file);

protected:
    virtual std::optional<AssetFile> read(const std::string& name) const = 0;
    virtual std::string description() const = 0;

private:
    std::shared_ptr<Asset> decodeByKind(AssetFile& file);
    std::shared_ptr<Asset> decodeData(const AssetFile& file);

    std::map<std::string, std::weak_ptr<Asset>> _decoded;
    std::set<std::string> _beingDecoded;
};

} // namespace tovrelin
