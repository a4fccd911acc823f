/*
 * Supplies the two ways in which the pool makes its scene objects: cloning a template or creating
 * a named object with one component. Each constructor stores the callback first and then passes a
 * creation callable to `Initial`, which may already run it for the initial objects; both callables
 * finish in `Wrap`.
 */
#include "driftlet/utils/GObjectPoolManager.h"

#include "engine/Scene.h"

namespace Fenro::Driftlet {

using namespace tovrelin;

GObjectPoolManager::GObjectPoolManager(std::int32_t initCount, PoolKey initKey,
                                       std::optional<ComponentType> compType, CreateCallback onCreate)
    : onCreateObject(std::move(onCreate)) {
    // Keeps `this` rather than the template, so a `prefab` assigned later is found. The pool's
    // tables cannot be copied, so the pool cannot be copied away from the captured address.
    const auto clone = [this, compType](PoolKey key) -> Object {
        if (!prefab) {
            Log::error("can not find prefab named " + std::string(key.value_or("")));
            return nullptr;
        }
        const Handle<SceneObject> object = prefab->instantiate();
        return Wrap(object, compType ? object->findComponent(*compType) : Handle<Component>());
    };
    PoolablePool::Initial(clone, initCount, initKey);
}

GObjectPoolManager::GObjectPoolManager(std::string name, ComponentType compType, std::int32_t initCount,
                                       CreateCallback onCreate)
    : onCreateObject(std::move(onCreate)) {
    // The key is ignored, so objects under different keys are made alike.
    const auto create = [this, name = std::move(name), compType](PoolKey) {
        const Handle<SceneObject> object = Scene::get().create(name);
        return Wrap(object, object->addComponent(compType));
    };
    PoolablePool::Initial(create, initCount);
}

GObjectPoolManager::Object GObjectPoolManager::Wrap(Handle<SceneObject> object,
                                                    Handle<Component> component) const {
    auto wrapper = std::make_shared<PoolableGObject>(object);
    wrapper->component = component;
    // Calling an empty std::function would throw, so the callback stays optional.
    if (onCreateObject) {
        onCreateObject(*wrapper);
    }
    return wrapper;
}

} // namespace Fenro::Driftlet
