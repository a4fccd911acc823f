/*
 * Carries out the pool's notifications on the wrapped scene object by switching its active state
 * or moving it.
 */
#include "driftlet/utils/PoolableGObject.h"

namespace Fenro::Driftlet {

bool Survives(Handle<SceneObject> object) {
    // Climbs the parents until one fails or there is none left; a null handle fails at once.
    return object && !object->awaitsDestruction() && (!object->parent() || Survives(object->parent()));
}

void PoolableGObject::OnAllocate() {
    Place(true, tovrelin::Vec3(0));
}

void PoolableGObject::OnRecycle() {
    Place(false, FARAWAY_POSITION);
}

void PoolableGObject::Destory() {
    if (_gObject) {
        _gObject->destroy();
        // Clearing the handle makes a second call, and any later `Place`, do nothing.
        _gObject = {};
    }
}

void PoolableGObject::Place(bool active, tovrelin::Vec3 position) const {
    if (!_gObject) {
        return;
    }
    // The flag is read on both allocation and recycling. If it changes while the object is cached,
    // a hidden object stays inactive or a parked one stays away.
    if (hideOnRecycle) {
        _gObject->setActive(active);
    } else {
        _gObject->setWorldPosition(position);
    }
}

} // namespace Fenro::Driftlet
