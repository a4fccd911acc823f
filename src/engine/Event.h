#pragma once

#include "engine/Guarded.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tovrelin {

enum class ListenerId : std::uint64_t { None };

/// A list of listeners, called in the order in which they were added. Main thread only.
///
/// Listeners may add and remove listeners: one added during a call first hears the next, and one removed is
/// not called again. A listener may raise the event itself, and the others hear that. Whatever is raised in
/// answer to such a raise reaches nobody, so listeners cannot keep each other going.
template <class... Arguments>
class Event {
public:
    ListenerId add(std::function<void(Arguments...)> call) {
        if (!_depth) {
            _depth = std::make_shared<int>();
        }
        _listeners.push_back(std::make_shared<Listener>(Listener{std::move(call), ListenerId{++_lastId}}));
        return _listeners.back()->id;
    }

    void remove(ListenerId id) {
        removeIf([id](const Listener& listener) { return listener.id == id; });
    }

    void clear() {
        removeIf([](const Listener&) { return true; });
    }

    /// A listener's error is logged and the others still run.
    void raise(Arguments... arguments) const { deliver(OnError::GoOn, arguments...); }

    /// A listener's error is logged and those after it are not called.
    void raiseUntilError(Arguments... arguments) const { deliver(OnError::Stop, arguments...); }

private:
    enum class OnError { GoOn, Stop };

    struct Listener {
        std::function<void(Arguments...)> call;
        ListenerId id;
        bool running = false;
        bool removed = false;
    };

    void deliver(OnError onError, Arguments... arguments) const {
        constexpr int deepest = 2;
        if (_listeners.empty() || *_depth == deepest) {
            return;
        }
        // Copies, because a listener may change the list, or even destroy the event.
        const auto listeners = _listeners;
        const auto depth = _depth;
        ++*depth;
        for (const std::shared_ptr<Listener>& listener : listeners) {
            if (!listener->removed && !listener->running) {
                listener->running = true;
                const bool succeeded = guarded([&] { listener->call(arguments...); });
                listener->running = false;
                if (!succeeded && onError == OnError::Stop) {
                    break;
                }
            }
        }
        --*depth;
    }

    void removeIf(auto matches) {
        std::erase_if(_listeners,
                      [&](const auto& listener) { return listener->removed = matches(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    std::uint64_t _lastId = 0;

    /// The raises that are under way. Made with the first listener, since most events never get one.
    std::shared_ptr<int> _depth;
};

} // namespace tovrelin
