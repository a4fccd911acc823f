/*
 * Opens an SDL window with a renderer and ties both to the engine. Building the state starts the
 * video driver, then makes the window, the renderer and the painter, and a failure in the SDL
 * steps throws a `NoDisplayError`. `pollInput` drains the event queue, turns it into clicks, pause
 * reports and a quit, and publishes the window's size through `Screen`. `draw` paints in layers
 * from back to front, unless the pause flag that `pollInput` keeps is set.
 */
#include "display/Window.h"

#include "display/InterfacePainter.h"
#include "display/ScenePainter.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

namespace tovrelin {
namespace {

struct VideoSystem {
    VideoSystem() {
        // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events; with this
        // hint they keep their ordinary effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // a touch arrives as a click
        // The click that gives the window focus is delivered as a click too, not swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

        // Left to itself the library would settle for a driver that shows nothing, and seem to hang.
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        if (SDL_VideoInit(chosen != nullptr && *chosen != '\0' ? chosen : "x11,wayland") != 0) {
            throw NoDisplayError(std::string("there is no display: ") + SDL_GetError());
        }
    }

    // Deleting the move also rules out copies, so one start is matched by one shutdown.
    VideoSystem(VideoSystem&&) = delete;

    ~VideoSystem() {
        SDL_VideoQuit();
        SDL_Quit();
    }
};

template <class T>
T* opened(T* object) {
    if (object == nullptr) {
        throw NoDisplayError(std::string("cannot open a window: ") + SDL_GetError());
    }
    return object;
}

} // namespace

struct Window::State {
    State(const std::string& title, glm::ivec2 size)
        : window(opened(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.x, size.y, SDL_WINDOW_RESIZABLE))),
          renderer(opened(SDL_CreateRenderer(window.get(), -1, 0))),
          painter(*renderer) {}

    // Members are built in this order and destroyed in reverse: the driver must run before the
    // window opens and stop after it closes, and the painter must go before the renderer it was
    // given.
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
    std::optional<Vec2> pressedAt;
    bool paused = false;
};

Window::Window(Engine& engine, const std::string& title)
    : _engine(engine), _state(std::make_unique<State>(title, Screen::get().size)) {}

// Defaulted here because `unique_ptr` needs the complete `State` to delete it.
Window::~Window() = default;

void Window::pollInput() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Application::get().quit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            setPaused(true);
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                                     event.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
            setPaused(false);
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            _state->pressedAt = Vec2(event.button.x, event.button.y);
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            // Taking the press out means that it yields at most one click, and that a release
            // without a recorded press yields none.
            if (const std::optional<Vec2> pressed = std::exchange(_state->pressedAt, std::nullopt)) {
                _engine.click({*pressed, Vec2(event.button.x, event.button.y)});
            }
        }
    }

    // Asked for on every call, after the queue is drained, so resizing needs no event of its own.
    glm::ivec2 size{};
    SDL_GetWindowSize(_state->window.get(), &size.x, &size.y);
    Screen::get().size = size;

    // Both do nothing if the screen saver is already so.
    if (Screen::get().sleepTimeout == Screen::noTimeout) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::setPaused(bool paused) {
    // Leaving the maximised state counts as restoring too, and is no resume.
    if (std::exchange(_state->paused, paused) != paused) {
        _engine.reportPause(paused);
    }
}

void Window::draw() {
    if (!_state->paused) {
        paintScene(_state->painter);
        paintCanvas(_state->painter);
        paintGui(_state->painter, _engine.gui());
        _state->painter.present();
    }
}

} // namespace tovrelin
