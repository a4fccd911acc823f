#pragma once

#include <cstdint>

namespace tovrelin {

/// The one source of time for game code, in seconds. It moves only when the engine begins a frame, by the
/// step that the engine is given: measured in the player, chosen by hand in a test.
class Clock {
public:
    /// The number of the running frame; 0 before the first.
    static std::uint64_t frame() { return _frame; }

    /// Time since the start, whatever the time scale.
    static double realTime() { return _realTime; }

    /// Time since the start as the game feels it, under the time scale.
    static double gameTime() { return _gameTime; }

    /// The game time that this frame added.
    static float frameStep() { return _frameStep; }

    static constexpr float fixedStep() { return 0.02f; }

    /// How fast game time runs against real time; 0 stops it.
    static void setTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    static void beginFrame(double realStep) {
        ++_frame;
        _realTime += realStep;
        _gameTime += realStep * _timeScale;
        _frameStep = static_cast<float>(realStep * _timeScale);
    }

    static inline std::uint64_t _frame = 0;
    static inline double _realTime = 0;
    static inline double _gameTime = 0;
    static inline float _frameStep = 0;
    static inline float _timeScale = 1;
};

} // namespace tovrelin
