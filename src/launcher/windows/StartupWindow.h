#pragma once

#include "engine/ui/Widgets.h"

#include <functional>
#include <string>

namespace tovrelin {

/// The base of the component on a window template's root. Nothing keeps a list of open windows: each one
/// closes itself, and opening one twice stacks two copies.
class StartupWindow : public Component {
public:
    /// Instantiates the built-in template of that name under the scene object "Canvas".
    static Handle<SceneObject> Open(const std::string& name);

protected:
    /// Destroys the window's object with all under it.
    void Close();

    /// Adds a listener to a button. It is an error, not a crash, if the button outlives this window.
    void Bind(Handle<Button> button, std::function<void()> action);
};

} // namespace tovrelin
