#pragma once

#include "driftlet/utils/EaseManager.h"
#include "driftlet/utils/SharedArray.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace Fenro::Driftlet {

using tovrelin::Color;
using tovrelin::Vec3;

/// Which components a track animates: x, y, z of a vector or r, g, b, a of a colour. The numbers are stored
/// in scene data and must not change, although 2 is skipped.
enum class EVectorRank : std::int32_t { None = 0, V0 = 1, V1 = 4, V2 = 8, V3 = 16, All = 29 };

constexpr EVectorRank operator|(EVectorRank left, EVectorRank right) {
    return EVectorRank{static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right)};
}

/// A timeline whose key times are shared by a float, a vector and a colour track.
///
/// Key i belongs to key time i, and ease i to the segment that starts there. A short key array holds its last
/// key, a short ease array repeats its last entry, and without one a track is linear. Reads allocate nothing,
/// and give finite values even for key times that make no sense.
class TweenGroup {
public:
    /// `times` are seconds: at least two, not decreasing, the last one positive. Throws if there are none.
    explicit TweenGroup(const SharedArray<float>& times);

    float duration() const { return _duration; }

    /// Scales the key times that the group was created with; calls do not accumulate.
    void SetTimeScale(float scale);

    void SetValues(const SharedArray<float>& value, const SharedArray<EaseType>& ease);
    void SetVectors(const SharedArray<Vec3>& pos, const SharedArray<EaseType>& ease,
                    EVectorRank rank = EVectorRank::All);
    void SetColors(const SharedArray<Color>& color, const SharedArray<EaseType>& ease,
                   EVectorRank rank = EVectorRank::All);

    /// The fraction of the duration, from 0 to 1.
    float GetPrecent(float time) const;

    /// 0 if the track has no keys.
    float GetValueAtPrecent(float precent, float overshootOrAmplitude = EaseManager::defaultOvershoot) const;
    float GetValueAtTime(float time, float overshootOrAmplitude = EaseManager::defaultOvershoot) const;

    /// Components outside the mask come from `defaultValue`. Zero if the track has no keys.
    Vec3 GetVectorAtPrecent(float precent, Vec3 defaultValue) const;
    Vec3 GetVectorAtTime(float time, Vec3 defaultValue) const;

    /// Channels outside the mask come from `defaultValue`. White if the track has no keys.
    Color GetColorAtPrecent(float precent, Color defaultValue) const;
    Color GetColorAtTime(float time, Color defaultValue) const;

private:
    void UseTimes(const SharedArray<float>& times);

    template <class T>
    T Read(const SharedArray<T>& keys, const SharedArray<EaseType>& easeTypes, float precent,
           float overshootOrAmplitude) const;

    std::size_t GetIndexStart(float precent) const;

    template <class T>
    static void GetSEIndex(const SharedArray<T>& data, std::size_t& sIndex, std::size_t& eIndex);

    static EaseType GetEaseType(const SharedArray<EaseType>& easeTypes, std::size_t sIndex);

    // Each tip has a group of its own and reads only its vector track, so that comes first and lies together.
    std::vector<float> _precents;
    SharedArray<Vec3> _vectors;
    SharedArray<EaseType> _vecEaseTypes;
    EVectorRank _vecRank = EVectorRank::All;
    EVectorRank _colorRank = EVectorRank::All;
    SharedArray<Color> _colors;
    SharedArray<EaseType> _colorEaseTypes;
    SharedArray<float> _values;
    SharedArray<EaseType> _valueEaseTypes;
    SharedArray<float> _times;
    SharedArray<float> _rawTimes;
    float _duration = 0;
};

} // namespace Fenro::Driftlet
