/*
 * Checks that a UiParticles burst launches its pieces, moves them outwards and ends with none
 * flying.
 */
#include "ui/UiParticles.h"

#include "UiTestScene.h"

#include <cmath>

namespace Quillaby
{
namespace
{

class UiParticlesTest : public UiTestScene
{
};

TEST_F(UiParticlesTest, ABurstFliesOutFadesAndLeavesNothingBehind)
{
    auto& burst = Platform::Gui::UiFactory::CreateObject(
                      game.Scene(), "Burst", &Screen().Canvas->GetGameObject(),
                      Platform::Gui::RectLayout::Pinned({0.5f, 0.5f}, {10, 10}))
                      .AddComponent<UiParticles>();
    burst.Count = 6;
    burst.Play();
    EXPECT_EQ(burst.Flying(), 6);
    game.StepSeconds(burst.Seconds / 2);
    const Platform::GameObject& piece = burst.GetGameObject().Child(0);
    // The position is relative to the burst, so its length is the distance flown.
    const Platform::Vector2 at = piece.GetTransform().LocalPosition.XY();
    EXPECT_GT(std::hypot(at.X, at.Y), burst.MinDistance / 4);
    // One and a half times the flight time has now passed, so every piece must be done.
    game.StepSeconds(burst.Seconds);
    EXPECT_EQ(burst.Flying(), 0);
}

} // namespace
} // namespace Quillaby
