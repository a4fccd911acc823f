/*
 * Turns a time within a duration into eased progress, with one formula for each kind of easing.
 * `Evaluate` normalises the time and switches on the kind: the polynomial kinds are built on
 * `Power`, the Back kinds on two cubics, and `Bounce` and `Elastic` supply the piecewise and the
 * oscillating curves. The Custom kind hands the fraction to a `CustomEase`, which finds a sample
 * by binary search and follows a straight line from it. `Evaluate` keeps no state between calls.
 */
#include "EaseManager.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Fenro::Driftlet {
namespace {

// Taken in 64 bits and rounded back: the 32-bit versions differ in their last digit from library to library.

float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

float Asin(float x) {
    return static_cast<float>(std::asin(static_cast<double>(x)));
}

float TwoTo(float x) {
    return static_cast<float>(std::exp2(static_cast<double>(x)));
}

/// Multiplies from left to right; any other grouping would round differently.
template <int Exponent>
float Power(float x) {
    // Ends the recursion, so `Exponent` must be at least 1. Power<3>(x) works out as (x * x) * x.
    if constexpr (Exponent == 1) {
        return x;
    } else {
        return Power<Exponent - 1>(x) * x;
    }
}

/// The cubics of the Back kinds: one backs off before it leaves, the other overshoots before it arrives.
float BackLeaving(float x, float s) {
    // Gives 0 at 0 and 1 at 1 whatever `s` is. Between them it dips below 0: with s = 1.70158, x =
    // 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return x * x * ((s + 1) * x - s);
}

float BackArriving(float x, float s) {
    // Equals -BackLeaving(-x, s), so callers pass an x that runs from -1 up to 0 and then add the
    // offset of the end value.
    return x * x * ((s + 1) * x + s);
}

} // namespace

class EaseManager::Bounce {
public:
    // Plays `EaseOut` backwards in time and upside down, so time 0 here reads the end of that
    // curve.
    static float EaseIn(float time, float duration) { return 1 - EaseOut(duration - time, duration); }

    static float EaseOut(float time, float duration) {
        const float u = time / duration;
        if (u < 1 / 2.75f) {
            return Arc(u);
        }
        // Each later arc is centred on its low point and lifted so that it reaches 1 at both
        // edges. Here an edge lies 0.5 / 2.75 from the centre, where `Arc` gives 0.25, and 0.25 +
        // 0.75 = 1.
        if (u < 2 / 2.75f) {
            return Arc(u - 1.5f / 2.75f) + 0.75f;
        }
        if (u < 2.5f / 2.75f) {
            return Arc(u - 2.25f / 2.75f) + 0.9375f;
        }
        return Arc(u - 2.625f / 2.75f) + 0.984375f;
    }

    static float EaseInOut(float time, float duration) {
        if (time < duration * 0.5f) {
            return 0.5f * EaseIn(2 * time, duration);
        }
        // The second half restarts the doubled time at 0: at half the duration `EaseOut` gets 0,
        // and the result is 0.5.
        return 0.5f * EaseOut(2 * time - duration, duration) + 0.5f;
    }

private:
    /// 7.5625 is 2.75 squared, so the first arc lands on 1 at 1 / 2.75.
    static float Arc(float w) { return w * (7.5625f * w); }
};

/// A sine wave in an exponential envelope, shifted in phase so that it meets the end value.
class EaseManager::Elastic {
public:
    // An amplitude below 1 is raised to 1, since the arcsine of 1 / amplitude would not exist; the
    // phase is then a quarter period, because asin(1) is a quarter turn. `_phase` reads `_period`,
    // so `_period` must stay declared before it.
    Elastic(float duration, float amplitude, float period, float defaultPeriodShare)
        : _duration(duration),
          _period(period == 0 ? duration * defaultPeriodShare : period),
          _amplitude(amplitude < 1 ? 1 : amplitude),
          _phase(amplitude < 1 ? _period * 0.25f : _period / _TwoPi * Asin(1 / amplitude)) {}

    // At w = 0 the phase makes the wave -1 / amplitude, so both envelopes give -1 there. The
    // callers' signs and offsets rely on that value.
    float Swelling(float w) const { return _amplitude * TwoTo(10 * w) * Wave(w); }
    float Fading(float w) const { return _amplitude * TwoTo(-10 * w) * Wave(w); }

private:
    // Period and phase are in units of time, so the fraction `w` is first scaled back by the
    // duration.
    float Wave(float w) const { return Sin((w * _duration - _phase) * _TwoPi / _period); }

    float _duration;
    float _period;
    float _amplitude;
    float _phase;
};

float EaseManager::Evaluate(EaseType easeType, float time, float duration, float overshootOrAmplitude,
                            float period, const CustomEase* customEase) {
    // Must come before the divisions below, where a time and duration of 0 would give NaN.
    if (duration <= 0) {
        return 1;
    }
    // Progress through the whole from 0 to 1, and from 0 to 2 for the kinds that split at the half.
    const float u = time / duration;
    const float v = time / (duration * 0.5f);
    const float s = overshootOrAmplitude;

    switch (easeType) {
    case EaseType::Linear:
        return u;

    case EaseType::SineIn:
        return 1 - Cos(u * _PiOver2);
    case EaseType::SineOut:
        return Sin(u * _PiOver2);
    case EaseType::SineInOut:
        return -0.5f * (Cos(time * std::numbers::pi_v<float> / duration) - 1);

    case EaseType::QuadIn:
        return Power<2>(u);
    case EaseType::QuadOut:
    // The position of `default` does not matter: the cases after it are still matched first.
    default:
        return -u * (u - 2);
    case EaseType::QuadInOut:
        // The halves must agree at v = 1, and both give 0.5 there. At v = 1.5 the second gives
        // -0.5 * (0.5 * -1.5 - 1) = 0.875.
        return v < 1 ? 0.5f * Power<2>(v) : -0.5f * ((v - 1) * ((v - 1) - 2) - 1);

    case EaseType::CubicIn:
        return Power<3>(u);
    case EaseType::CubicOut:
        return Power<3>(u - 1) + 1;
    case EaseType::CubicInOut:
        return v < 1 ? 0.5f * Power<3>(v) : 0.5f * (Power<3>(v - 2) + 2);

    case EaseType::QuartIn:
        return Power<4>(u);
    case EaseType::QuartOut:
        // An even power loses the sign of u - 1, hence the negation that the odd powers do
        // without. At u = 0.5 this is -(0.0625 - 1) = 0.9375.
        return -(Power<4>(u - 1) - 1);
    case EaseType::QuartInOut:
        return v < 1 ? 0.5f * Power<4>(v) : -0.5f * (Power<4>(v - 2) - 2);

    case EaseType::QuintIn:
        return Power<5>(u);
    case EaseType::QuintOut:
        return Power<5>(u - 1) + 1;
    case EaseType::QuintInOut:
        return v < 1 ? 0.5f * Power<5>(v) : 0.5f * (Power<5>(v - 2) + 2);

    // An exponential never quite reaches its limit, so the ends are pinned here and for the Elastic kinds.
    case EaseType::ExpoIn:
        // Only the start needs pinning, where the power would leave 2^-10, about 0.001; at u = 1
        // it is 2^0 = 1.
        return time == 0 ? 0 : TwoTo(10 * (u - 1));
    case EaseType::ExpoOut:
        return time == duration ? 1 : 1 - TwoTo(-10 * time / duration);
    case EaseType::ExpoInOut:
        if (time == 0 || time == duration) {
            return time == 0 ? 0 : 1;
        }
        return v < 1 ? 0.5f * TwoTo(10 * (v - 1)) : 0.5f * (2 - TwoTo(-10 * (v - 1)));

    case EaseType::CircIn:
        return -(std::sqrt(1 - Power<2>(u)) - 1);
    case EaseType::CircOut:
        return std::sqrt(1 - Power<2>(u - 1));
    case EaseType::CircInOut:
        return v < 1 ? -0.5f * (std::sqrt(1 - Power<2>(v)) - 1) : 0.5f * (std::sqrt(1 - Power<2>(v - 2)) + 1);

    case EaseType::ElasticIn:
    case EaseType::ElasticOut: {
        if (time == 0 || u == 1) {
            return time == 0 ? 0 : 1;
        }
        const Elastic elastic(duration, s, period, 0.3f);
        // `s` serves as the amplitude here. `Swelling` ends at -1 and is negated to arrive at 1;
        // `Fading` begins at -1, and adding 1 makes it leave from 0.
        return easeType == EaseType::ElasticIn ? -elastic.Swelling(u - 1) : elastic.Fading(u) + 1;
    }
    case EaseType::ElasticInOut: {
        if (time == 0 || v == 2) {
            return time == 0 ? 0 : 1;
        }
        const Elastic elastic(duration, s, period, 0.3f * 1.5f);
        return v < 1 ? -0.5f * elastic.Swelling(v - 1) : 0.5f * elastic.Fading(v - 1) + 1;
    }

    case EaseType::BackIn:
        return BackLeaving(u, s);
    case EaseType::BackOut:
        return BackArriving(u - 1, s) + 1;
    case EaseType::BackInOut:
        // Both halves must use the same scaled overshoot to bend alike, but they meet at 0.5 for
        // any value of it.
        return v < 1 ? 0.5f * BackLeaving(v, s * 1.525f) : 0.5f * (BackArriving(v - 2, s * 1.525f) + 2);

    case EaseType::BounceIn:
        return Bounce::EaseIn(time, duration);
    case EaseType::BounceOut:
        return Bounce::EaseOut(time, duration);
    case EaseType::BounceInOut:
        return Bounce::EaseInOut(time, duration);

    case EaseType::Custom:
        // Without a curve the progress is linear. With one, times outside the duration are held at
        // 0 or 1 rather than extrapolated.
        return customEase != nullptr ? customEase->Evaluate(u) : u;
    }
}

// A negative density becomes an empty vector, which the other constructor rejects. The 1 is added
// after the cast, so the largest density cannot overflow 32 bits.
CustomEase::CustomEase(std::int32_t pointDensity)
    : CustomEase(std::vector<Point>(pointDensity < 0 ? 0 : static_cast<std::size_t>(pointDensity) + 1)) {}

// `_pointDensity` is the index of the last point. It is counted from the member, since the
// parameter has already been moved from, so `_points` must stay declared first.
CustomEase::CustomEase(std::vector<Point> points)
    : _points(std::move(points)), _pointDensity(static_cast<std::int32_t>(std::ssize(_points) - 1)) {
    if (_points.empty()) {
        throw std::invalid_argument("a CustomEase needs a point density of 0 or more");
    }
}

void CustomEase::CopyFrom(const CustomEase* ease) {
    if (ease == nullptr || ease->_points.empty()) {
        throw std::invalid_argument("CopyFrom needs a curve with points");
    }
    *this = *ease;
}

float CustomEase::Evaluate(float time) const {
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    const std::int32_t index = FindIndex(time);
    const Point from = _points[index];
    // Beyond the last sample the line aims at (1, 1). With all points at the origin the search
    // ends on the last one, the slope is 1, and the result equals `time`.
    const Point to = index == _pointDensity ? Point{1, 1} : _points[index + 1];
    const float slope = (to.y - from.y) / (to.x - from.x);
    // Two coinciding points give 0 / 0; the slope then counts as 0 and the result is `from.y`.
    // Otherwise `time` is at or before `from.x`, so the line is followed backwards.
    return from.y + (time - from.x) * (std::isnan(slope) ? 0 : slope);
}

// Binary search that needs x in ascending order. For x = 0, 0.25, 0.5, 0.75, 1 and time 0.6, it
// moves `low` to 2, then `high` to 3, and returns 3.
std::int32_t CustomEase::FindIndex(float time) const {
    std::int32_t low = 0;
    std::int32_t high = _pointDensity;
    while (true) {
        const std::int32_t half = (high - low) / 2;
        const std::int32_t mid = low + half;
        const float x = _points[mid].x;
        if (x == time || half == 0) {
            // Once `half` is 0, `mid` is `low`. It is returned only if it is not before `time`;
            // otherwise `high` is the next candidate, and the last index is returned without its x
            // being read.
            return x >= time ? mid : high;
        }
        (x > time ? high : low) = mid;
    }
}

} // namespace Fenro::Driftlet
