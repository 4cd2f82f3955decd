/*
 * Checks the scene change that fades an overlay to opaque, loads the next scene and fades back.
 * Start begins a change to a scene registered by the fixture, the game's clock is stepped, and the
 * tests read the overlay's opacity, the number of loads and whether a transition still runs. They
 * also cover what must not happen meanwhile: a second change, or a button action.
 */
#include "ui/Transition.h"

#include "UiTestScene.h"
#include "platform/render/Color.h"
#include "ui/ScreenTransition.h"

#include <algorithm>

namespace Quillaby
{
namespace
{

using Platform::Render::Color;

class TransitionTest : public UiTestScene
{
protected:
    static constexpr const char* Next = "Next";

    // The next scene is built like the fixture's first one, with a counter added, so helpers that
    // need the canvas and screen still work after the load.
    TransitionTest()
    {
        game.App().GetEngine().GetScenes().Register(Next,
                                                    [this](Platform::Scene& scene)
                                                    {
                                                        ++loads;
                                                        BuildScene(scene);
                                                    });
    }

    bool Start(float duration)
    {
        return Transition::LoadLevel(game.Scene(), Next, duration, Color::Black());
    }

    // Null when there is no overlay or it is already marked destroyed, so it can be polled after
    // each frame.
    Platform::Gui::Image* Overlay()
    {
        Platform::GameObject* overlay = game.Scene().Find("TransitionCanvas/Overlay");
        return overlay && !overlay->IsDestroyed() ? overlay->GetComponent<Platform::Gui::Image>()
                                                  : nullptr;
    }

    int loads = 0;
};

TEST_F(TransitionTest, WithDurationZeroTheOverlayGoesFullAndBackAtOnceAndTheSceneLoads)
{
    ASSERT_TRUE(Start(0));
    float darkest = 0;
    int frames = 0;
    // The limit of 10 frames ends the loop even if the transition never does.
    for (; Transition::IsRunning(game.Scene()) && frames < 10; ++frames)
    {
        game.StepFrames(1);
        // The overlay may be gone by the last frame, so the highest opacity seen is kept.
        if (Platform::Gui::Image* overlay = Overlay())
            darkest = std::max(darkest, overlay->Opacity);
    }
    EXPECT_EQ(darkest, 1.0f);
    EXPECT_LE(frames, 4);
    EXPECT_FALSE(Transition::IsRunning(game.Scene()));
    EXPECT_EQ(loads, 1);
}

TEST_F(TransitionTest, TheFadeRunsOutLoadsAndRunsInOverItsDuration)
{
    ASSERT_TRUE(Start(1.0f));
    // Half of the 1 s duration goes to each direction, so 0.25 s is the middle of the fade to
    // black.
    game.StepSeconds(0.25f);
    EXPECT_NEAR(Overlay()->Opacity, 0.5f, 0.05f);
    EXPECT_EQ(loads, 0);
    // Now 0.55 s in, just past the midpoint at which the scene loads.
    game.StepSeconds(0.3f);
    EXPECT_EQ(loads, 1);
    ASSERT_NE(Overlay(), nullptr) << "the overlay survives the load";
    game.StepSeconds(0.25f);
    EXPECT_NEAR(Overlay()->Opacity, 0.5f, 0.1f);
    // Brings the total to 1.1 s, past the full duration.
    game.StepSeconds(0.3f);
    EXPECT_FALSE(Transition::IsRunning(game.Scene()));
    EXPECT_EQ(game.Scene().Find(Transition::CanvasName), nullptr);
}

TEST_F(TransitionTest, ASecondChangeWhileOneRunsIsIgnored)
{
    ScreenTransition& second = game.Scene().CreateObject("Exit").AddComponent<ScreenTransition>();
    second.Scene = Next;
    second.Duration = 0.2f;
    ASSERT_TRUE(Start(1.0f));
    game.StepSeconds(0.1f);
    // A change can be asked for through the component or directly, and both must refuse while one
    // runs.
    EXPECT_FALSE(second.PerformTransition());
    EXPECT_FALSE(Start(0));
    // Runs well past the first change, so a refused request that had merely been queued would show
    // up as a second load.
    game.StepSeconds(1.2f);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Transition::IsRunning(game.Scene()));
    int canvases = 0;
    for (int i = 0; i < game.Scene().RootCount(); ++i)
        canvases += game.Scene().Root(i).Name() == Transition::CanvasName;
    EXPECT_EQ(canvases, 0) << "no overlay is left behind";
}

TEST_F(TransitionTest, NoButtonOfTheOldSceneFiresDuringTheFade)
{
    int early = 0;
    MakeButton("Early", early);
    ASSERT_TRUE(Tap("Early"));
    // The tap's action is still waiting out its delay when the fade begins.
    ASSERT_TRUE(Start(1.0f));
    game.StepSeconds(0.2f);
    EXPECT_EQ(early, 0) << "an action due during the fade is dropped";

    // This button is made and tapped during the fade out. About 0.4 s plus a few frames have
    // passed at the check, short of the 0.5 s midpoint, so the old scene is still up.
    int late = 0;
    MakeButton("Late", late);
    ASSERT_TRUE(Tap("Late"));
    game.StepSeconds(0.2f);
    EXPECT_EQ(late, 0);
}

} // namespace
} // namespace Quillaby
