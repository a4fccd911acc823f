#include "driftlet/utils/EaseManager.h"

#include "support/Matchers.h"

namespace tovrelin::test {
namespace {

using namespace Fenro::Driftlet;
using enum EaseType;

TEST(EaseManager, EveryKindRunsFromExactlyZeroToExactlyOne) {
    for (std::int32_t number = -1; number <= 32; ++number) {
        const EaseType kind{number};
        EXPECT_EQ(EaseManager::Evaluate(kind, 0, 1), 0) << number;
        EXPECT_EQ(EaseManager::Evaluate(kind, 1, 1), 1) << number;
        EXPECT_EQ(EaseManager::Evaluate(kind, 0.3f, 0), 1) << number;
        EXPECT_EQ(EaseManager::Evaluate(kind, 0.3f, -1), 1) << number;
    }
}

TEST(EaseManager, EachFamilysOutAndInOutMirrorItsIn) {
    for (std::int32_t in = 1; in <= 28; in += 3) {
        // Two families stretch a parameter in their in-out form.
        const float overshoot = EaseType{in} == BackIn ? 2 * 1.525f : 2;
        for (const float u : {0.1f, 0.3f, 0.55f, 0.7f, 0.95f}) {
            const float eased = EaseManager::Evaluate(EaseType{in}, 2 * u, 2, overshoot, 0.5f);
            const auto inOut = [in](float time) {
                return EaseManager::Evaluate(EaseType{in + 2}, time, 2, 2, 0.5f);
            };
            EXPECT_NEAR(inOut(u), eased / 2, 1e-5) << in << " at " << u;
            if (EaseType{in} == ElasticIn) {
                // With an amplitude above 1 its phase is not symmetric; the second half repeats the out form.
                EXPECT_NEAR(inOut(1 + u), 0.5f + EaseManager::Evaluate(ElasticOut, 2 * u, 2, 2, 0.5f) / 2,
                            1e-5);
                continue;
            }
            EXPECT_NEAR(inOut(2 - u), 1 - eased / 2, 1e-5) << in << " at " << u;
            EXPECT_NEAR(EaseManager::Evaluate(EaseType{in + 1}, 1 - u, 1, overshoot), 1 - eased, 1e-5) << in;
        }
    }
}

TEST(EaseManager, GivesKnownValues) {
    const std::vector<std::tuple<EaseType, float, float>> exact{
        {Linear, 0.3f, 0.3f},
        {Custom, 0.3f, 0.3f},
        {EaseType{32}, 0.5f, 0.75f},
        {QuadIn, 2, 4},
        {CubicIn, 0.5f, 0.125f},
        {QuartIn, 0.5f, 0.0625f},
        {QuintIn, 0.5f, 0.03125f},
        {ExpoIn, 0.5f, 0.03125f},
        {BounceOut, 0.5f, 0.765625f},
        {BounceIn, 0.5f, 0.234375f},
        {BounceInOut, 0.25f, 0.1171875f},
    };
    for (const auto& [kind, u, value] : exact) {
        EXPECT_EQ(EaseManager::Evaluate(kind, u, 1), value) << static_cast<int>(kind);
    }
    const std::vector<std::tuple<EaseType, float, float>> rounded{
        {SineIn, 0.5f, 0.2929f},      {CircIn, 0.6f, 0.2f},         {BackIn, 0.5f, -0.0877f},
        {BackInOut, 0.25f, -0.0997f}, {ElasticOut, 0.75f, 1.0055f}, {ElasticIn, 0.5f, -0.0529f},
        {BounceOut, 0.8f, 0.94f},     {BounceOut, 0.95f, 0.9845f},  {ElasticInOut, 0.25f, 0.0258f},
    };
    for (const auto& [kind, u, value] : rounded) {
        EXPECT_NEAR(EaseManager::Evaluate(kind, u, 1), value, 1e-4) << static_cast<int>(kind);
    }
    EXPECT_EQ(EaseManager::Evaluate(ElasticOut, 0.2f, 1, 0.5f),
              EaseManager::Evaluate(ElasticOut, 0.2f, 1, 0.9f));
}

TEST(CustomEase, ReadsTheSegmentThatStartsAtOrAfterTheTime) {
    const CustomEase squares({{0, 0}, {0.25f, 0.0625f}, {0.5f, 0.25f}, {0.75f, 0.5625f}, {1, 1}});
    CustomEase curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.3f);
    EXPECT_EQ(CustomEase(0).Evaluate(0.5f), 0.5f);

    curve.CopyFrom(&squares);
    EXPECT_ANY_THROW(curve.CopyFrom(nullptr));
    EXPECT_EQ(EaseManager::Evaluate(Custom, 0.75f, 2, 0, 0, &curve), 0.09375f);
    EXPECT_EQ(curve.Evaluate(0.25f), 0.0625f);
    EXPECT_EQ(curve.Evaluate(0.9f), 1); // the last point and (1, 1) coincide, so there is no slope
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_ANY_THROW(CustomEase(-1));
}

} // namespace
} // namespace tovrelin::test
