#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace tovrelin {

/// A node of the scene: a name, a placement, components and children. The scene owns it; other code keeps a
/// Handle. `Scene::create` and `ObjectTemplate::instantiate` make them.
class SceneObject final : public Tracked {
public:
    /// The placement relative to the parent.
    Transform local;

    ~SceneObject();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// The object's own flag. It is active in the hierarchy when its ancestors' flags are set too.
    bool activeFlag() const { return _activeFlag; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    /// Destroys the object and all under it once the running callback, click or routine step has returned.
    void destroy();
    bool awaitsDestruction() const { return _awaitsDestruction; }

    /// Moves the object to the top of the scene and lets it, with all under it, outlive scene loads.
    void keepAcrossLoads();

    /// Not set for an object at the top of the scene.
    Handle<SceneObject> parent() const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }

    /// Keeps the world placement.
    void setParent(SceneObject& parent);

    glm::mat4 worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 position);

    /// The world direction of the object's z axis. Setting it keeps the object upright.
    Vec3 forward() const;
    void setForward(Vec3 direction);

    Handle<Component> addComponent(const ComponentType& type);

    /// The first component of the type; not set if there is none.
    Handle<Component> findComponent(const ComponentType& type) const;

    template <class T>
    Handle<T> add() {
        return addComponent(ComponentType::of<T>()).template as<T>();
    }

    template <class T>
    Handle<T> find() const {
        return findComponent(ComponentType::of<T>()).template as<T>();
    }

    /// As `find`, but throws a LookupError that names the object and the type.
    template <class T>
    Handle<T> require() const {
        if (const Handle<T> component = find<T>()) {
            return component;
        }
        throw LookupError("the object \"" + _name + "\" has no " + typeName(typeid(T)));
    }

    /// The first active object, this one or one under it, that `matches`; parents come before their children.
    template <class Predicate>
    SceneObject* findActive(const Predicate& matches) {
        if (!_activeInHierarchy) {
            return nullptr;
        }
        if (matches(*this)) {
            return this;
        }
        for (const auto& child : _children) {
            if (SceneObject* found = child->findActive(matches)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Every component of type `T` on this object and under it, leaving out inactive objects.
    template <class T>
    std::vector<Handle<T>> collectActive() {
        std::vector<Handle<T>> found;
        findActive([&found](const SceneObject& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    found.emplace_back(match);
                }
            }
            return false;
        });
        return found;
    }

private:
    friend class ObjectReader;
    friend class ObjectTemplate;
    friend class Scene;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    /// Takes `child` as it is placed, and brings it to life if this object is active.
    Handle<SceneObject> adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();

    void updateActivity();
    void spreadActivity(std::vector<Component*>& affected);

    glm::mat3 worldRotation() const;
    Vec3 toLocalPoint(Vec3 worldPoint) const;

    SceneObject* _parent = nullptr;
    bool _activeFlag = true;
    bool _activeInHierarchy = false;
    bool _awaitsDestruction = false;
    bool _beingDestroyed = false;
    bool _keptAcrossLoads = false;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

} // namespace tovrelin
