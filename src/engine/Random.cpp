#include "engine/Random.h"

#include <cmath>
#include <random>

namespace tovrelin {
namespace {

std::mt19937& generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

float Random::between(float low, float high) {
    // The standard real distribution leaves out its upper end; a whole number of steps reaches both.
    constexpr int steps = 1 << 24;
    return std::lerp(low, high, static_cast<float>(integer(0, steps + 1)) / steps);
}

int Random::integer(int low, int end) {
    return low < end ? std::uniform_int_distribution(low, end - 1)(generator()) : low;
}

} // namespace tovrelin
