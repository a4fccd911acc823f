/*
 * Parents own their children through unique pointers, and a child points back with a plain
 * pointer. Placement is stored relative to the parent, so world values come from walking up that
 * chain at each read. Activity is cached instead: a change is spread down the tree first, and the
 * components it touched are told afterwards. Moving an object means detaching it from one list and
 * adopting it into another, which also refreshes its activity.
 */
#include "engine/SceneObject.h"

#include "engine/Scene.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace tovrelin {

SceneObject::~SceneObject() {
    expireHandles();
    for (const auto& component : _components) {
        component->expireHandles();
    }
    // Each leaves its list before it is destroyed, because a component's destructor may look at both lists.
    while (!_children.empty()) {
        // The returned pointer is a temporary, so the child dies at the end of this statement,
        // already off the list.
        _children.back()->detach();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

void SceneObject::setActive(bool active) {
    _activeFlag = active;
    updateActivity();
}

void SceneObject::destroy() {
    // The flag makes repeated calls harmless: the object is queued once.
    if (!std::exchange(_awaitsDestruction, true)) {
        Scene::get()._doomed.emplace_back(this);
    }
}

void SceneObject::keepAcrossLoads() {
    setParent(Scene::get().root());
    _keptAcrossLoads = true;
}

Handle<SceneObject> SceneObject::parent() const {
    // The root has no parent, so an object directly under it counts as being at the top.
    const bool atTheTop = _parent == nullptr || _parent->_parent == nullptr;
    return atTheTop ? nullptr : _parent;
}

void SceneObject::setParent(SceneObject& parent) {
    if (&parent == _parent) {
        return;
    }
    // The walk starts at the new parent itself, which also catches an object given as its own
    // parent. Nothing has changed yet if this throws.
    for (const SceneObject* ancestor = &parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            throw ArgumentError("the object \"" + _name + "\" cannot become a child of itself");
        }
    }

    // This must come before the detaching, because the world values are read through the old
    // parent. The transpose of a rotation is its inverse.
    local.position = parent.toLocalPoint(worldPosition());
    local.setRotation(glm::transpose(parent.worldRotation()) * worldRotation());
    // Scale is multiplied up the old chain and divided down the new one: 2 under a parent of scale
    // 3 is 6, and becomes 3 under a parent of scale 2.
    for (const SceneObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        local.scale *= ancestor->local.scale;
    }
    for (const SceneObject* ancestor = &parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        local.scale = ancestor->local.unscale(local.scale);
    }
    parent.adopt(detach());
}

glm::mat4 SceneObject::worldMatrix() const {
    return _parent ? _parent->worldMatrix() * local.matrix() : local.matrix();
}

Vec3 SceneObject::worldPosition() const {
    Vec3 position = local.position;
    for (const SceneObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        const Transform& placement = ancestor->local;
        // With a parent at x = 10 and scale 2, unturned, a local x of 1 becomes 10 + 2 * 1 = 12.
        position = placement.position + placement.rotation() * (placement.scale * position);
    }
    return position;
}

void SceneObject::setWorldPosition(Vec3 position) {
    local.position = _parent ? _parent->toLocalPoint(position) : position;
}

Vec3 SceneObject::forward() const {
    return worldRotation() * Vec3(0, 0, 1);
}

void SceneObject::setForward(Vec3 direction) {
    // A positive turn about x tips the z axis down, hence the minus: straight up gives a pitch of
    // -90 degrees. The length of the direction does not matter.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    const Transform world{.eulerAngles = glm::degrees(Vec3(pitch, yaw, 0))};
    local.setRotation(glm::transpose(_parent->worldRotation()) * world.rotation());
}

glm::mat3 SceneObject::worldRotation() const {
    return _parent ? _parent->worldRotation() * local.rotation() : local.rotation();
}

Vec3 SceneObject::toLocalPoint(Vec3 worldPoint) const {
    return local.toLocalPoint(_parent ? _parent->toLocalPoint(worldPoint) : worldPoint);
}

Handle<Component> SceneObject::addComponent(const ComponentType& type) {
    Component* component = _components.emplace_back(type.create()).get();
    component->_object = this;
    // The component needs its object before it can follow the activity.
    component->followActivity();
    return component;
}

Handle<Component> SceneObject::findComponent(const ComponentType& type) const {
    const auto found =
        std::ranges::find_if(_components, [&](const auto& own) { return type.includes(own.get()); });
    return found == _components.end() ? nullptr : found->get();
}

Handle<SceneObject> SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    SceneObject* adopted = _children.emplace_back(std::move(child)).get();
    // The parent is set first because activity is worked out from it.
    adopted->_parent = this;
    adopted->updateActivity();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    // From the back, because the object that moves is nearly always the one that was made last.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings.rbegin(), siblings.rend(), this,
                                         [](const auto& sibling) { return sibling.get(); });
    std::unique_ptr<SceneObject> self = std::move(*place);
    // A reverse iterator's base lies one element further on, so it takes one step before the
    // conversion to reach the same element.
    siblings.erase(std::next(place).base());
    return self;
}

void SceneObject::updateActivity() {
    // All flags first and the callbacks after, so that each callback sees the whole hierarchy as it now is.
    std::vector<Component*> affected;
    spreadActivity(affected);
    for (Component* component : affected) {
        component->followActivity();
    }
}

void SceneObject::spreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeFlag && !_beingDestroyed && _parent != nullptr && _parent->_activeInHierarchy;
    // Descendants depend on what lies above only through this flag, so if it stays the same the
    // whole subtree does too.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->spreadActivity(affected);
    }
}

} // namespace tovrelin
