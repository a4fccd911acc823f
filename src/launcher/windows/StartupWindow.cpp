#include "launcher/windows/StartupWindow.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/ObjectTemplate.h"

namespace tovrelin {

Handle<SceneObject> StartupWindow::Open(const std::string& name) {
    const auto window = BuiltInResources::get().load<ObjectTemplate>(name);
    return window->instantiate(*Scene::get().require("Canvas"));
}

void StartupWindow::Close() {
    // Harmless, but it betrays a listener that was bound twice.
    if (object().awaitsDestruction()) {
        Log::warning("The window \"" + object().name() + "\" was closed twice");
    }
    object().destroy();
}

void StartupWindow::Bind(Handle<Button> button, std::function<void()> action) {
    button->clicked.add([self = Handle(this), action = std::move(action)] {
        if (!self) {
            throw MissingReferenceError("the window of this button has been closed");
        }
        action();
    });
}

} // namespace tovrelin
