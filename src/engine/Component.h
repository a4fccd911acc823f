#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovrelin {

class Fields;
class Gui;
class SceneObject;

/// A piece of behaviour on a scene object, which owns it. An error in a callback ends that call and is
/// logged.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    SceneObject& object() const { return *_object; }

    /// A disabled component gets no callbacks but `onCreate`; its routines go on.
    void setEnabled(bool enabled);

    /// Whether it is enabled and its object is active in the hierarchy.
    bool isLive() const { return _live; }

    /// Runs `routine` at once, up to its first wait. It is stopped when the object is deactivated or
    /// destroyed. Throws if the object is inactive.
    StartedRoutine start(Routine routine);

    /// Names each editor-set field, once.
    virtual void listFields(Fields& /*fields*/) {}

    /// What an editor does: sets the fields that the JSON object `edits` names, then calls `onFieldEdited`.
    void editFields(std::string_view edits);

protected:
    /// Runs inside the call that adds or instantiates, with all editor-set fields set; on an inactive object,
    /// when that is first activated.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}

    /// Runs once, before the first `onFrame`.
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onGuiPass(Gui& /*gui*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onFieldEdited() {}

private:
    friend class Engine;
    friend class Scene;
    friend class SceneObject;

    /// Stops the routines and makes the callbacks that a change of activity or of `_enabled` calls for.
    void followActivity();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _hadFirstFrame = false;
};

/// A component class as a value, for code that learns only at run time which class to add or look for.
struct ComponentType {
    template <class T>
    static ComponentType of() {
        const auto create = []() -> std::unique_ptr<Component> {
            if constexpr (std::is_default_constructible_v<T>) {
                return std::make_unique<T>();
            } else {
                throw ArgumentError(typeName(typeid(T)) + " is abstract and cannot be added to an object");
            }
        };
        const auto includes = [](const Component* other) { return dynamic_cast<const T*>(other) != nullptr; };
        return {create, includes};
    }

    std::unique_ptr<Component> (*create)();

    /// Whether a component is of this class or of one derived from it.
    bool (*includes)(const Component*);
};

} // namespace tovrelin
