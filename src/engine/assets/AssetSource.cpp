/*
 * Finds assets by name, reading and decoding a file only when no living copy is known. The cache
 * holds weak pointers, so it never keeps an asset alive by itself. Decoding a data asset may lead
 * back into this source for the assets it refers to, and the set of names in progress stops such a
 * chain from going round in circles.
 */
#include "engine/assets/AssetSource.h"

#include "engine/Fields.h"
#include "engine/TypeRegistry.h"
#include "engine/assets/ObjectTemplate.h"

namespace tovrelin {

std::shared_ptr<Asset> AssetSource::find(const std::string& name) {
    if (const auto known = _decoded.find(name); known != _decoded.end() && !known->second.expired()) {
        return known->second.lock();
    }
    std::optional<AssetFile> file = read(name);
    return file ? decode(*std::move(file)) : nullptr;
}

std::shared_ptr<Asset> AssetSource::decode(AssetFile file) {
    if (!_beingDecoded.insert(file.name).second) {
        throw FormatError(file.origin + ": the asset refers back to itself");
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = decodeByKind(file);
    } catch (...) {
        // Removed after a failure too, or the next attempt would be taken for a circular
        // reference.
        _beingDecoded.erase(file.name);
        throw;
    }
    _beingDecoded.erase(file.name);

    asset->_name = file.name;
    _decoded[file.name] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetSource::decodeByKind(AssetFile& file) {
    switch (file.kind) {
    case AssetKind::Template:
        // The template gets shared ownership of this source, because it resolves references when
        // it is instantiated.
        return std::make_shared<ObjectTemplate>(JsonNode::parse(file.bytes, file.origin), shared_from_this());
    case AssetKind::Data:
        return decodeData(file);
    case AssetKind::Sprite:
        return std::make_shared<Sprite>(std::move(file.bytes));
    case AssetKind::Text:
        break;
    }
    return std::make_shared<TextAsset>(std::move(file.bytes));
}

std::shared_ptr<Asset> AssetSource::decodeData(const AssetFile& file) {
    const auto noObjects = [](const JsonNode& name) -> Handle<SceneObject> {
        name.fail("a data asset cannot refer to a scene object");
    };
    const JsonNode node = JsonNode::parse(file.bytes, file.origin);
    std::shared_ptr<DataAsset> asset = TypeRegistry::get().createDataAsset(node["type"]);
    Fields::fill(*asset, node, {noObjects, *this});
    // The fields must be filled first, since this hook relies on them.
    asset->onEnable();
    return asset;
}

} // namespace tovrelin
