/*
 * Turns a time, or a fraction of the duration, into an interpolated number, vector or colour. Key
 * times are kept as fractions of the last one; a read picks the segment around the wanted
 * fraction, eases the progress inside it and blends the two keys at its ends. For vectors and
 * colours, components outside the track's mask are then replaced by the caller's default. Reads by
 * time clamp the fraction to 0 to 1 first, while reads by fraction limit only the upper end, so a
 * negative fraction extrapolates from the first segment.
 */
#include "driftlet/utils/TweenGroup.h"

#include "base/Error.h"

#include <cmath>

namespace Fenro::Driftlet {
namespace {

template <class Vector>
Vector Masked(Vector animated, Vector defaultValue, EVectorRank rank) {
    // A member is present if adding its bits changes nothing: a rank of 5 has V1, as 5 | 4 is 5,
    // but lacks V2, as 5 | 8 is 13.
    const auto has = [rank](EVectorRank member) { return (rank | member) == rank; };
    animated.x = has(EVectorRank::V0) ? animated.x : defaultValue.x;
    animated.y = has(EVectorRank::V1) ? animated.y : defaultValue.y;
    animated.z = has(EVectorRank::V2) ? animated.z : defaultValue.z;
    // Must be decided at compile time, because a three-component vector has no w to name.
    if constexpr (Vector::length() == 4) {
        animated.w = has(EVectorRank::V3) ? animated.w : defaultValue.w;
    }
    return animated;
}

} // namespace

TweenGroup::TweenGroup(const SharedArray<float>& times) : _precents(times.size()), _rawTimes(times) {
    if (times.empty()) {
        throw tovrelin::ArgumentError("a TweenGroup needs key \"times\"");
    }
    UseTimes(times);
}

// Starts from the raw times and rebuilds the fractions too. A positive scale leaves those as they
// were: times 0, 1, 4 scaled by 2 become 0, 2, 8, still 0, 0.25 and 1 of the duration.
void TweenGroup::SetTimeScale(float scale) {
    auto times = SharedArray<float>::OfSize(_rawTimes.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        times[i] = _rawTimes[i] * scale;
    }
    UseTimes(times);
}

void TweenGroup::UseTimes(const SharedArray<float>& times) {
    _times = times;
    _duration = times.back();
    // Writes by index without resizing, so the constructor must already have given _precents one
    // entry per time.
    for (std::size_t i = 0; i < times.size(); ++i) {
        _precents[i] = times[i] / _duration;
    }
}

void TweenGroup::SetValues(const SharedArray<float>& value, const SharedArray<EaseType>& ease) {
    _values = value;
    _valueEaseTypes = ease;
}

void TweenGroup::SetVectors(const SharedArray<Vec3>& pos, const SharedArray<EaseType>& ease,
                            EVectorRank rank) {
    _vectors = pos;
    _vecEaseTypes = ease;
    _vecRank = rank;
}

void TweenGroup::SetColors(const SharedArray<Color>& color, const SharedArray<EaseType>& ease,
                           EVectorRank rank) {
    _colors = color;
    _colorEaseTypes = ease;
    _colorRank = rank;
}

float TweenGroup::GetPrecent(float time) const {
    return std::clamp(time / _duration, 0.0f, 1.0f);
}

// Inlined, because a vector that is returned from a call takes a detour through memory.
template <class T>
[[gnu::always_inline]] inline T TweenGroup::Read(const SharedArray<T>& keys,
                                                 const SharedArray<EaseType>& easeTypes, float precent,
                                                 float overshootOrAmplitude) const {
    precent = precent < 1 ? precent : 1; // beyond the end, and for not-a-number, the track rests at its end
    std::size_t start = GetIndexStart(precent);
    std::size_t end = 0;
    GetSEIndex(keys, start, end);
    // The indices meet where the keys have run out: with two keys on four times, the last segment
    // gets 1 for both. With a single time there is no next fraction to divide by.
    if (start == end || _precents.size() < 2) {
        return keys[start];
    }

    // For fractions 0, 0.25, 1 and a precent of 0.5, the segment is 1 and the progress (0.5 -
    // 0.25) / 0.75, a third.
    const float local = (precent - _precents[start]) / (_precents[start + 1] - _precents[start]);
    const float eased = EaseManager::Evaluate(GetEaseType(easeTypes, start), local, 1, overshootOrAmplitude);

    // A segment without length has no progress, and before the first key some kinds take the root of a
    // negative number or grow without bound.
    constexpr float farthestExtrapolation = 1e12f;
    // Negated so that not-a-number, which fails every comparison, is caught as well.
    if (!(std::abs(eased) < farthestExtrapolation)) {
        return keys[start];
    }
    return keys[start] + (keys[end] - keys[start]) * eased;
}

float TweenGroup::GetValueAtPrecent(float precent, float overshootOrAmplitude) const {
    return _values.empty() ? 0 : Read(_values, _valueEaseTypes, precent, overshootOrAmplitude);
}

float TweenGroup::GetValueAtTime(float time, float overshootOrAmplitude) const {
    return GetValueAtPrecent(GetPrecent(time), overshootOrAmplitude);
}

Vec3 TweenGroup::GetVectorAtPrecent(float precent, Vec3 defaultValue) const {
    if (_vectors.empty()) {
        return Vec3(0);
    }
    return Masked(Read(_vectors, _vecEaseTypes, precent, EaseManager::defaultOvershoot), defaultValue,
                  _vecRank);
}

Vec3 TweenGroup::GetVectorAtTime(float time, Vec3 defaultValue) const {
    return GetVectorAtPrecent(GetPrecent(time), defaultValue);
}

Color TweenGroup::GetColorAtPrecent(float precent, Color defaultValue) const {
    if (_colors.empty()) {
        return tovrelin::white;
    }
    return Masked(Read(_colors, _colorEaseTypes, precent, EaseManager::defaultOvershoot), defaultValue,
                  _colorRank);
}

Color TweenGroup::GetColorAtTime(float time, Color defaultValue) const {
    return GetColorAtPrecent(GetPrecent(time), defaultValue);
}

// The comparison is strict, so a fraction exactly on an inner key belongs to the segment that ends
// there. Stopping at the last but one entry keeps start + 1 valid when there are two or more.
std::size_t TweenGroup::GetIndexStart(float precent) const {
    std::size_t start = 0;
    while (start + 2 < _precents.size() && _precents[start + 1] < precent) {
        ++start;
    }
    return start;
}

// The data must not be empty, or size() - 1 would wrap around; the public getters return early in
// that case.
template <class T>
void TweenGroup::GetSEIndex(const SharedArray<T>& data, std::size_t& sIndex, std::size_t& eIndex) {
    sIndex = std::min(sIndex, data.size() - 1);
    eIndex = std::min(sIndex + 1, data.size() - 1);
}

EaseType TweenGroup::GetEaseType(const SharedArray<EaseType>& easeTypes, std::size_t sIndex) {
    return easeTypes.empty() ? EaseType::Linear : easeTypes[std::min(sIndex, easeTypes.size() - 1)];
}

} // namespace Fenro::Driftlet
