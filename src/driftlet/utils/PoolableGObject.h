#pragma once

#include "driftlet/utils/IPoolable.h"
#include "engine/SceneObject.h"

#include <any>
#include <cstdint>

namespace Fenro::Driftlet {

using tovrelin::Handle;
using tovrelin::SceneObject;

/// Whether the object exists, and neither it nor one above it awaits destruction.
bool Survives(Handle<SceneObject> object);

/// Wraps a scene object for a pool. If the object is destroyed from outside, the wrapper leaves it alone.
class PoolableGObject : public IPoolable {
public:
    /// Whether a cached object is deactivated. Otherwise it is parked out of sight, which costs less.
    bool hideOnRecycle = false;

    /// The component that the pool looked up or added.
    Handle<tovrelin::Component> component;

    /// Free for the user.
    std::any tag;

    explicit PoolableGObject(Handle<SceneObject> obj) : _gObject(obj), _id(++sId) {}

    Handle<SceneObject> gObject() const { return _gObject; }

    /// Counts up from 1 across the whole process.
    std::uint32_t id() const { return _id; }

    const std::optional<std::string>& poolKey() const final { return _poolKey; }
    void setPoolKey(std::optional<std::string> key) final { _poolKey = std::move(key); }
    bool inUse() const final { return _inUse; }
    void setInUse(bool inUse) final { _inUse = inUse; }
    std::int32_t useCount() const final { return _useCount; }
    void setUseCount(std::int32_t count) final { _useCount = count; }

    /// Shows the object, or moves it to the world's origin.
    void OnAllocate() final;

    /// Hides the object, or parks it.
    void OnRecycle() final;
    void Destory() final;

private:
    static constexpr tovrelin::Vec3 FARAWAY_POSITION{0, 0, -100};
    static inline std::uint32_t sId = 0;

    void Place(bool active, tovrelin::Vec3 position) const;

    Handle<SceneObject> _gObject;
    std::uint32_t _id;
    std::optional<std::string> _poolKey;
    bool _inUse = false;
    std::int32_t _useCount = 0;
};

} // namespace Fenro::Driftlet
