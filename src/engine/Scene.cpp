#include "engine/Scene.h"

#include "base/File.h"
#include "engine/ObjectReader.h"
#include "engine/assets/BuiltInResources.h"

namespace tovrelin {

Scene::Scene(std::filesystem::path folder) : _folder(std::move(folder)) {
    _root._activeInHierarchy = true;
}

Scene::~Scene() {
    // Components hear `onDisable` and routines end while everything that they may touch still exists.
    _root.setActive(false);
    _loadedScene.reset();
    while (!_root._children.empty()) {
        _root._children.back()->detach();
    }
}

Handle<SceneObject> Scene::create(std::string name) {
    return _root.adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

void Scene::load(const std::string& name) {
    if (!isPlainName(name)) {
        throw ArgumentError('"' + name + "\" is not the name of a scene");
    }
    _loadedScene =
        ObjectReader::readScene(JsonNode::load(_folder / (name + ".json")), BuiltInResources::get().source());
}

Handle<SceneObject> Scene::find(std::string_view name) {
    return _root.findActive(
        [&](const SceneObject& object) { return &object != &_root && object.name() == name; });
}

Handle<SceneObject> Scene::require(std::string_view name) {
    if (const Handle<SceneObject> object = find(name)) {
        return object;
    }
    throw LookupError("the scene has no active object named \"" + std::string(name) + '"');
}

void Scene::settle() {
    destroyDoomed();
    // A load that the new scene asks for waits for the next call, or one that reloads itself would never let
    // go.
    if (_loadedScene) {
        swapInLoadedScene();
        destroyDoomed();
    }
}

void Scene::destroyDoomed() {
    // Their callbacks may doom further objects.
    while (!_doomed.empty()) {
        for (const Handle<SceneObject>& object : std::exchange(_doomed, {})) {
            if (object && object->_parent != nullptr) {
                object->_beingDestroyed = true;
                object->updateActivity();
                object->detach();
            }
        }
    }
}

void Scene::swapInLoadedScene() {
    const std::unique_ptr<SceneObject> loaded = std::move(_loadedScene);
    for (const auto& object : _root._children) {
        if (!object->_keptAcrossLoads) {
            object->destroy();
        }
    }
    destroyDoomed();

    // The whole scene is in place before the first `onCreate`, so any of them can find any other object.
    std::vector<Component*> affected;
    for (auto& object : std::exchange(loaded->_children, {})) {
        object->_parent = &_root;
        _root._children.emplace_back(std::move(object))->spreadActivity(affected);
    }
    for (Component* component : affected) {
        component->followActivity();
    }
}

} // namespace tovrelin
