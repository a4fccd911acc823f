#pragma once

#include "base/JsonNode.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetSource.h"

namespace tovrelin {

/// The description of an object and all under it. It is only data: instances get callbacks, it does not.
class ObjectTemplate : public Asset {
public:
    ObjectTemplate(JsonNode description, std::shared_ptr<AssetSource> assets)
        : _description(std::move(description)), _assets(std::move(assets)) {}

    /// A new instance under `parent`, with the template's local placement. References inside the template
    /// point into the instance. A faulty template throws and leaves nothing in the scene.
    Handle<SceneObject> instantiate(SceneObject& parent) const;

    /// A new instance at the top of the scene.
    Handle<SceneObject> instantiate() const;

private:
    JsonNode _description;
    std::shared_ptr<AssetSource> _assets;
};

} // namespace tovrelin
