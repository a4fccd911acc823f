#pragma once

#include "base/JsonNode.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetSource.h"

#include <map>
#include <memory>
#include <vector>

namespace tovrelin {

/// Builds scene objects from JSON. They stay outside the scene and get no callback, so a faulty file leaves
/// no trace.
class ObjectReader {
public:
    /// The objects of a scene file, as the children of an unnamed object.
    static std::unique_ptr<SceneObject> readScene(const JsonNode& scene, AssetSource& assets);

    static std::unique_ptr<SceneObject> readObject(const JsonNode& object, AssetSource& assets);

private:
    std::unique_ptr<SceneObject> build(const JsonNode& node);

    /// Comes after all objects are built, because a field may refer to one further down the file.
    void fillComponents(AssetSource& assets) const;

    Handle<SceneObject> objectNamed(const JsonNode& name) const;

    std::multimap<std::string, Handle<SceneObject>> _objects;
    std::vector<std::pair<Handle<Component>, JsonNode>> _components;
};

} // namespace tovrelin
