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
/// not called again. A listener's error is logged and the others still run. A listener that raises the event
/// itself does not hear that raise, which is what bounds the recursion.
template <class... Arguments>
class Event {
public:
    ListenerId add(std::function<void(Arguments...)> call) {
        _listeners.push_back(std::make_shared<Listener>(Listener{std::move(call), ListenerId{++_lastId}}));
        return _listeners.back()->id;
    }

    void remove(ListenerId id) {
        removeIf([id](const Listener& listener) { return listener.id == id; });
    }

    void clear() {
        removeIf([](const Listener&) { return true; });
    }

    void raise(Arguments... arguments) const {
        const auto snapshot = _listeners;
        for (const std::shared_ptr<Listener>& listener : snapshot) {
            if (!listener->removed && !listener->running) {
                listener->running = true;
                guarded([&] { listener->call(arguments...); });
                listener->running = false;
            }
        }
    }

private:
    struct Listener {
        std::function<void(Arguments...)> call;
        ListenerId id;
        bool running = false;
        bool removed = false;
    };

    void removeIf(auto matches) {
        std::erase_if(_listeners,
                      [&](const auto& listener) { return listener->removed = matches(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    std::uint64_t _lastId = 0;
};

} // namespace tovrelin
