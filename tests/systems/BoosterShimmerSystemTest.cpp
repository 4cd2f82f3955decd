#include "systems/BoosterShimmerSystem.h"

#include "board/Tile.h"
#include "core/ProgressKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/GameFixture.h"
#include "systems/CascadeProbe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace Quillaby
{
namespace
{

using CascadeProbe::ObjectAt;
using Platform::GameObject;

// A board at rest with two boosters, the hint switched off.
class BoosterShimmerSystemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A glint shows only where the game is drawn.
        game.App().GetRenderer().SetDisplayed(true);
        game.Prefs().SetInt(ProgressKeys::HintEnabled, 0);
        game.StartLevel({"c0 c1+h c2 c3", "c1 c2 c3 c0", "c2 c3 c0+v c1"});
        ASSERT_TRUE(game.Settle());
    }

    GameObject* Glint(BoardCell cell)
    {
        return ObjectAt(game, cell)->GetComponent<Tile>()->Glint();
    }

    GameFixture game;
};

// Once a period, for a short moment, the glint crosses each booster from its
// upper left to its lower right; in between it is hidden and the window is
// told when to wake for the next step.
TEST_F(BoosterShimmerSystemTest, AGlintCrossesEveryBoosterNowAndThenAndSleepsBetween)
{
    const float frame = Platform::Time::FixedStep;
    const int frames = int(2.0f * BoosterShimmerSystem::PeriodSeconds / frame);
    int shownFrames = 0;
    int sweeps = 0;
    bool wasShown = false;
    float lastX = 0.0f;
    bool movesRightAndDown = true;
    float brightest = 0.0f;
    std::set<float> places;
    for (int i = 0; i < frames; ++i)
    {
        game.StepFrames(1);
        GameObject* glint = Glint({1, 0});
        const bool shown = glint->ActiveInHierarchy();
        EXPECT_EQ(shown, Glint({2, 2})->ActiveInHierarchy()) << "both boosters glint together";
        EXPECT_FALSE(Glint({0, 0})->ActiveInHierarchy()) << "a plain tile never glints";
        const auto wake = game.App().GetEngine().WakeRequest();
        ASSERT_TRUE(wake.has_value()) << "frame " << i;
        EXPECT_LE(*wake, BoosterShimmerSystem::PeriodSeconds);
        if (shown)
        {
            ++shownFrames;
            const Platform::Vector3 at = glint->GetTransform().LocalPosition;
            if (wasShown)
                movesRightAndDown = movesRightAndDown && at.X >= lastX;
            EXPECT_FLOAT_EQ(at.Y, -at.X);
            lastX = at.X;
            places.insert(at.X);
            brightest = std::max(brightest,
                                 glint->GetComponent<Platform::Render::SpriteRenderer>()->Opacity);
        }
        sweeps += shown && !wasShown;
        wasShown = shown;
    }
    EXPECT_EQ(sweeps, 2);
    EXPECT_TRUE(movesRightAndDown);
    EXPECT_GT(brightest, 0.9f);
    EXPECT_LT(shownFrames * frame, 2.0f * BoosterShimmerSystem::SweepSeconds + 0.1f)
        << "a short moment of each period";
    EXPECT_GT(shownFrames, 0);
    // Every frame redraws the window: the glint moves in a few steps, not each frame.
    EXPECT_LE(double(places.size()),
              std::ceil(BoosterShimmerSystem::SweepSeconds * BoosterShimmerSystem::GlintSteps));
    EXPECT_GE(places.size(), 4u);
}

// A booster tile that left mid-glint comes back from its pool as a plain tile,
// and as a booster again without the old glint.
TEST_F(BoosterShimmerSystemTest, ATileReusedAsABoosterStartsWithoutAGlint)
{
    Tile& tile = *ObjectAt(game, {1, 0})->GetComponent<Tile>();
    tile.Glint()->SetActive(true);
    tile.AddBooster(BoosterType::Vertical);
    EXPECT_FALSE(tile.Glint()->ActiveSelf());
}

} // namespace
} // namespace Quillaby
