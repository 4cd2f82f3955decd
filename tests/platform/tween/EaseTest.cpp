/*
 * Pins the easing curves by their end points, by sample values in between and by the overshoot of
 * the back curves. Tolerances absorb float rounding.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Testing
{
namespace
{

// Listed by hand, so a new curve gets its end points checked once it is added here.
constexpr Ease AllEases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                             Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                             Ease::OutSine,  Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                             Ease::OutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (Ease ease : AllEases)
    {
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << int(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << int(ease);
        EXPECT_NEAR(Evaluate(ease, 2.0f), 1.0f, 1e-5f) << "clamped, " << int(ease);
    }
}

TEST(Ease, CurvesHaveTheirShape)
{
    const struct
    {
        // The samples follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
        // InOutQuad at 0.25 is 2 * 0.0625 = 0.125.
        Ease Curve;
        float At;
        float Value;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.Curve, c.At), c.Value, 1e-4f) << int(c.Curve) << " at " << c.At;

    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
    // Tweener tests that set no easing rely on this default for their expected positions.
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

} // namespace
} // namespace Quillaby::Platform::Testing
