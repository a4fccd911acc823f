#pragma once

#include "engine/SceneObject.h"
#include "engine/Service.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tovrelin {

/// The owner of all scene objects. Searches go parents first, in order of creation, and skip inactive
/// objects.
class Scene : public Service<Scene> {
public:
    /// `folder` holds one file NAME.json for each scene.
    explicit Scene(std::filesystem::path folder);
    ~Scene();

    /// A new, empty, active object at the top of the scene.
    Handle<SceneObject> create(std::string name);

    /// Replaces all objects that are not kept across loads, once the running callback has returned. The file
    /// is read inside the call: if it is faulty the call throws and the present scene stays.
    void load(const std::string& name);

    /// Not set if no object has that name.
    Handle<SceneObject> find(std::string_view name);

    /// As `find`, but throws a LookupError that names the object.
    Handle<SceneObject> require(std::string_view name);

    template <class T>
    Handle<T> findFirst() {
        const SceneObject* owner =
            _root.findActive([](const SceneObject& object) { return !!object.find<T>(); });
        return owner ? owner->find<T>() : Handle<T>();
    }

    /// The unnamed object that all others hang from.
    SceneObject& root() { return _root; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    /// Carries out the destructions and the load that were asked for. No game code may be on the stack.
    void settle();
    void destroyDoomed();
    void swapInLoadedScene();

    std::filesystem::path _folder;
    SceneObject _root{""};
    std::unique_ptr<SceneObject> _loadedScene;
    std::vector<Handle<SceneObject>> _doomed;

    /// The components that have been created, in that order; and those that may be owed their first frame.
    std::vector<Handle<Component>> _components;
    std::vector<Handle<Component>> _newlyLive;
};

} // namespace tovrelin
