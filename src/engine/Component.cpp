/*
 * Keeps a component's callbacks in step with its own enabled flag and its object's activity in the
 * hierarchy. Each change leads to followActivity, which compares the wanted state with the last
 * one reported and calls back only on a difference. It also enters the component in the scene
 * lists from which the engine runs first frames and later callbacks.
 */
#include "engine/Component.h"

#include "engine/Fields.h"
#include "engine/Guarded.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/assets/BuiltInResources.h"

namespace tovrelin {

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    followActivity();
}

StartedRoutine Component::start(Routine routine) {
    if (!_object->activeInHierarchy()) {
        throw Error("cannot start a routine on the inactive object \"" + _object->name() + '"');
    }
    return RoutineScheduler::get().start(std::move(routine), *this);
}

void Component::editFields(std::string_view edits) {
    const References references{[](const JsonNode& name) { return Scene::get().require(name.asString()); },
                                BuiltInResources::get().source()};
    Fields::fill(*this, JsonNode::parse(edits, "the edit of \"" + _object->name() + '"'), references);
    guarded([this] { onFieldEdited(); });
}

void Component::followActivity() {
    // Only now, when its turn has come: an earlier callback may have made the object active again, and the
    // component then hears nothing and must lose nothing.
    if (!_object->activeInHierarchy()) {
        RoutineScheduler::get().stopAllOf(*this);
    }
    if (!_created && _object->activeInHierarchy()) {
        // Set before the callback, so that a nested call from onCreate cannot create it twice.
        _created = true;
        Scene::get()._components.emplace_back(this);
        guarded([this] { onCreate(); });
    }

    // Worked out after onCreate, which may have disabled the component or deactivated its object.
    const bool live = _enabled && _object->activeInHierarchy();
    if (live == _live) {
        return;
    }
    _live = live;
    if (live) {
        Scene::get()._newlyLive.emplace_back(this);
        guarded([this] { onEnable(); });
    } else {
        guarded([this] { onDisable(); });
    }
}

} // namespace tovrelin
