#pragma once

#include "driftlet/utils/PoolableGObject.h"
#include "driftlet/utils/SimpleObjectPool.h"
#include "engine/assets/ObjectTemplate.h"

namespace Fenro::Driftlet {

/// A pool of scene objects, made either from a template or empty with one component.
class GObjectPoolManager : public SimpleObjectPool<PoolableGObject> {
public:
    /// Runs once for each new wrapper, after its `component` is set and before it is handed out.
    using CreateCallback = std::function<void(PoolableGObject&)>;

    /// The template to clone, read anew at each creation.
    std::shared_ptr<tovrelin::ObjectTemplate> prefab;

    /// Clones `prefab` and looks `compType` up on the clone. `prefab` cannot be set before the constructor
    /// ends, so an `initCount` only logs that it is missing.
    explicit GObjectPoolManager(std::int32_t initCount = 0, PoolKey initKey = {},
                                std::optional<tovrelin::ComponentType> compType = {},
                                CreateCallback onCreate = {});

    /// Creates objects that are all named `name`, and adds a `compType` to each.
    GObjectPoolManager(std::string name, tovrelin::ComponentType compType, std::int32_t initCount = 0,
                       CreateCallback onCreate = {});

private:
    Object Wrap(Handle<SceneObject> object, Handle<tovrelin::Component> component) const;

    CreateCallback onCreateObject;
};

} // namespace Fenro::Driftlet
