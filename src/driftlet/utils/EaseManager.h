#pragma once

// The easing functions depend on nothing else in the project, not even on its include path.
#include "EaseType.h"

#include <cstdint>
#include <numbers>
#include <vector>

namespace Fenro::Driftlet {

/// An easing curve given by sample points.
class CustomEase {
public:
    /// `x` is normalised time and `y` eased progress.
    struct Point {
        float x = 0;
        float y = 0;
    };

    /// `pointDensity` + 1 points, all at the origin, which eases linearly. The density must not be negative.
    explicit CustomEase(std::int32_t pointDensity = 200);

    /// At least one point, ascending in x.
    explicit CustomEase(std::vector<Point> points);

    /// Throws, and changes nothing, if `ease` is null or has no points.
    void CopyFrom(const CustomEase* ease);

    /// 0 up to time 0 and 1 from time 1. In between it reads the line through the first point at or after
    /// `time` and that point's successor.
    float Evaluate(float time) const;

private:
    std::int32_t FindIndex(float time) const;

    std::vector<Point> _points;
    std::int32_t _pointDensity;
};

/// Penner's easing equations from 0 to 1, in 32-bit arithmetic.
class EaseManager {
public:
    /// The overshoot at which the Back kinds go 10 % beyond their range.
    static constexpr float defaultOvershoot = 1.70158f;

    EaseManager() = delete;

    /// The eased progress at `time`; times outside the duration extrapolate. A duration of 0 or less gives 1,
    /// and an unknown kind eases as `QuadOut`. A `period` of 0 is derived from the duration.
    static float Evaluate(EaseType easeType, float time, float duration,
                          float overshootOrAmplitude = defaultOvershoot, float period = 0,
                          const CustomEase* customEase = nullptr);

private:
    static constexpr float _PiOver2 = std::numbers::pi_v<float> / 2;
    static constexpr float _TwoPi = std::numbers::pi_v<float> * 2;

    class Bounce;
    class Elastic;
};

} // namespace Fenro::Driftlet
