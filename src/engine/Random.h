#pragma once

#include <cstdint>

namespace tovrelin {

/// The uniform random source of game code. Main thread only.
class Random {
public:
    /// Makes what follows repeatable. Without it every start differs.
    static void seed(std::uint32_t seed);

    /// Both ends are included.
    static float between(float low, float high);

    /// `low` is included and `end` is not; an empty range gives `low`.
    static int integer(int low, int end);
};

} // namespace tovrelin
