/*
 * Looks up classes by the name in a JSON node, and reports an unknown name at that node.
 */
#include "engine/TypeRegistry.h"

namespace tovrelin {

const ComponentType& TypeRegistry::component(const JsonNode& name) const {
    const auto found = _components.find(name.asString());
    if (found == _components.end()) {
        name.fail("unknown component type " + name.text());
    }
    return found->second;
}

std::shared_ptr<DataAsset> TypeRegistry::createDataAsset(const JsonNode& name) const {
    const auto found = _dataAssets.find(name.asString());
    if (found == _dataAssets.end()) {
        name.fail("unknown data asset type " + name.text());
    }
    // The map holds a factory function, so each call makes a new asset.
    return found->second();
}

} // namespace tovrelin
