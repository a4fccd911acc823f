/*
 * Names the kinds of easing that `EaseManager::Evaluate` switches on.
 */
#pragma once

#include <cstdint>

namespace Fenro::Driftlet {

/// The numbers are stored in scene data and must not change.
enum class EaseType : std::int32_t {
    Linear = 0,
    // From here to `BounceInOut` each family takes three consecutive numbers, in the order In,
    // Out, InOut.
    SineIn = 1,
    SineOut = 2,
    SineInOut = 3,
    QuadIn = 4,
    QuadOut = 5,
    QuadInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuintIn = 13,
    QuintOut = 14,
    QuintInOut = 15,
    ExpoIn = 16,
    ExpoOut = 17,
    ExpoInOut = 18,
    CircIn = 19,
    CircOut = 20,
    CircInOut = 21,
    ElasticIn = 22,
    ElasticOut = 23,
    ElasticInOut = 24,
    BackIn = 25,
    BackOut = 26,
    BackInOut = 27,
    BounceIn = 28,
    BounceOut = 29,
    BounceInOut = 30,
    // Has no formula of its own: the shape comes from the `CustomEase` passed along with it.
    Custom = 31,
};

} // namespace Fenro::Driftlet
