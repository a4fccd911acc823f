/*
 * Checks the interpolation of keyed values over a timeline, read either by fraction or by time. A
 * group is built from its times, is given keys and eases, and is then asked for a number, a vector
 * or a colour.
 */
#include "driftlet/utils/TweenGroup.h"

#include "support/Matchers.h"

namespace tovrelin::test {
namespace {

using namespace Fenro::Driftlet;
using enum EaseType;

float read(const SharedArray<float>& times, const SharedArray<float>& keys,
           const SharedArray<EaseType>& eases, float fraction) {
    TweenGroup group(times);
    group.SetValues(keys, eases);
    return group.GetValueAtPrecent(fraction);
}

TEST(TweenGroup, InterpolatesWithinTheSegmentOfTheFraction) {
    for (const float fraction : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        EXPECT_EQ(read({0, 0.5f, 1}, {0, 10, 20}, {}, fraction), 20 * fraction);
    }
    // At 0.75 the second segment is half done. A lone ease serves this segment too, giving 10 + 10
    // * 0.25 = 12.5; its own QuadOut gives 10 + 10 * 0.75 = 17.5.
    EXPECT_EQ(read({0, 0.5f, 1}, {0, 10, 20}, {QuadIn}, 0.75f), 12.5f);
    EXPECT_EQ(read({0, 0.5f, 1}, {0, 10, 20}, {QuadIn, QuadOut}, 0.75f), 17.5f);
    // Where two keys share a time, the earlier one holds.
    EXPECT_EQ(read({0, 1, 1, 2}, {0, 10, 50, 60}, {}, 0.5f), 10);
    // Fractions count from zero, so 0.25 means time 1, before the first key. The line is carried
    // on backwards: (1 - 2) / 2 * 10 = -5.
    EXPECT_EQ(read({2, 4}, {0, 10}, {}, 0.25f), -5);
    // Times without a key hold the last value.
    EXPECT_EQ(read({0, 1, 2, 10}, {0, 10}, {CircIn}, 0.9f), 10);
}

TEST(TweenGroup, StaysFiniteOnAnyData) {
    // Single, equal, negative and descending times would give divisions by zero or reversed
    // segments if taken as they are.
    const std::vector<SharedArray<float>> timelines{{1},     {0},       {0, 0},     {0, 0, 1},
                                                    {0, -1}, {3, 2, 1}, {0.999f, 1}};
    for (const auto& times : timelines) {
        for (const auto& keys : std::vector<SharedArray<float>>{{}, {1}, {1, 100}, {1, 2, 3, 4, 5}}) {
            for (std::int32_t kind = 0; kind < 32; ++kind) {
                for (const float fraction : {-1.0f, 0.0f, 0.5f, 0.987f, 1.0f, 2.0f, NAN, -INFINITY}) {
                    ASSERT_TRUE(std::isfinite(read(times, keys, {EaseType{kind}}, fraction)))
                        << kind << ' ' << fraction;
                }
            }
        }
    }
    EXPECT_ERROR(read({}, {}, {}, 0), "times");
}

TEST(TweenGroup, TimeScalesDoNotAccumulateAndTheOwnersArraysStayTheOwners) {
    const SharedArray<float> times{0, 1, 2};
    SharedArray<float> keys{0, 10, 20};
    TweenGroup group(times);
    group.SetValues(keys, {});
    group.SetTimeScale(0.5f);
    // A scale applies to the original times, so the duration is 2 * 0.5 = 1 and not 0.5. The group
    // scales its own copy, as `times` still ends in 2.
    group.SetTimeScale(0.5f);
    EXPECT_EQ(group.duration(), 1);
    EXPECT_EQ(times.back(), 2);
    EXPECT_EQ(group.GetValueAtTime(0.5f), 10);
    EXPECT_EQ(group.GetPrecent(-1), 0);

    // The keys are shared, not copied, so this change reaches the group. Time 9 lies past the end
    // and reads the last key.
    keys[2] = 30;
    EXPECT_EQ(group.GetValueAtTime(9), 30);
}

TEST(TweenGroup, MaskedComponentsComeFromTheDefault) {
    TweenGroup group({0, 1});
    EXPECT_EQ(group.GetValueAtTime(1), 0);
    EXPECT_EQ(group.GetVectorAtTime(1, Vec3(9)), Vec3(0));
    EXPECT_EQ(group.GetColorAtTime(1, Color(9)), white);

    // Bits 1, 4, 8 and 16 select the four components in order, and 2 selects none: 12 takes the
    // second and third from the track and the rest from the default.
    const std::vector<std::pair<std::int32_t, Color>> cases{
        {29, {1, 2, 3, 4}}, {0, {9, 9, 9, 9}},  {1, {1, 9, 9, 9}},
        {2, {9, 9, 9, 9}},  {12, {9, 2, 3, 9}}, {16, {9, 9, 9, 4}},
    };
    for (const auto& [mask, expected] : cases) {
        group.SetVectors({Vec3(0), Vec3(1, 2, 3)}, {}, EVectorRank{mask});
        group.SetColors({Color(0), Color(1, 2, 3, 4)}, {}, EVectorRank{mask});
        EXPECT_EQ(group.GetVectorAtTime(1, Vec3(9)), Vec3(expected)) << mask;
        EXPECT_EQ(group.GetColorAtTime(1, Color(9)), expected) << mask;
    }
}

} // namespace
} // namespace tovrelin::test
