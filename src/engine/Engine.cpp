#include "engine/Engine.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Canvas.h"

namespace tovrelin {

Engine::Engine(const std::filesystem::path& installation)
    : _resources(installation / "resources"), _scene(installation / "scenes") {
    _types.add<Canvas, Widget, Panel, Button, TextLabel>();
    _types.add<Camera, SpriteRenderer, TextMesh, Material, Shader>();
}

void Engine::openScene(const std::string& name) {
    _scene.load(name);
    _scene.settle();
}

void Engine::runFrame(double seconds) {
    Clock::beginFrame(seconds);
    Log::deliverEntriesOfOtherThreads();
    _workers.handOver();
    _scene.settle();

    runFirstFrames();
    const std::optional<Click> guiClick = dispatchClicks();

    forEachLiveComponent([](Component& component) {
        if (component._hadFirstFrame) {
            component.onFrame();
        }
    });
    _routines.resumeDue([this] { _scene.settle(); });

    _gui.beginPass(guiClick);
    forEachLiveComponent([this](Component& component) {
        if (component._hadFirstFrame) {
            _gui.setScale(Vec2(1));
            component.onGuiPass(_gui);
        }
    });

    std::erase_if(_scene._components, [](const Handle<Component>& component) { return !component; });
}

void Engine::reportPause(bool paused) {
    forEachLiveComponent([paused](Component& component) { component.onPause(paused); });
}

void Engine::reportQuit() {
    Log::deliverEntriesOfOtherThreads();
    forEachLiveComponent([](Component& component) { component.onQuit(); });
}

void Engine::runFirstFrames() {
    // A first frame may bring further components to life; they get theirs in this frame too. A chain that has
    // no end, as when a scene reloads itself, goes on in the next frame.
    constexpr int longestChain = 8;
    for (int link = 0; link < longestChain && !_scene._newlyLive.empty(); ++link) {
        for (const Handle<Component>& component : std::exchange(_scene._newlyLive, {})) {
            if (component && component->_live && !component->_hadFirstFrame) {
                component->_hadFirstFrame = true;
                guarded([&component] { component->onFirstFrame(); });
                _scene.settle();
            }
        }
    }
}

std::optional<Click> Engine::dispatchClicks() {
    while (!_clicks.empty()) {
        const Click click = _clicks.front();
        _clicks.pop_front();
        if (_gui.covers(click.pressed)) {
            return click;
        }
        const Handle<Button> button = Canvas::panelAt(click.pressed).as<Button>();
        if (button && button == Canvas::panelAt(click.released).as<Button>()) {
            button->click();
            // The next click must find a closed window gone, and an opened one with its buttons bound.
            _scene.settle();
            runFirstFrames();
        }
    }
    return std::nullopt;
}

template <class Call>
void Engine::forEachLiveComponent(const Call& call) {
    // By index, because callbacks add to the list. What they add waits for the next round.
    const std::size_t count = _scene._components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _scene._components[i].get();
        if (component != nullptr && component->_live) {
            guarded([&] { call(*component); });
            _scene.settle();
        }
    }
}

} // namespace tovrelin
