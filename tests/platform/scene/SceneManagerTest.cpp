/*
 * Checks when a scene manager swaps scenes, what survives the swap and how long a new scene counts
 * as starting. The fixture registers two scenes as build functions whose behaviours write to a
 * shared log. A load asked for outside a frame takes effect at once, while one asked for between
 * BeginFrame and EndFrame waits for EndFrame.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/RecordingBehaviour.h"
#include "platform/scene/RecordingFixture.h"

#include <gmock/gmock.h>

namespace Quillaby::Platform::Testing
{
namespace
{

using ::testing::ElementsAre;

// A type of its own, so that a lookup by type finds the music object and not a screen.
class Music : public RecordingBehaviour
{
public:
    using RecordingBehaviour::RecordingBehaviour;
};

// "Home" holds a screen and a music object that keeps itself alive; "Game" a screen.
class SceneManagerTest : public RecordingFixture
{
protected:
    SceneManagerTest()
    {
        scenes.Register(
            "Home",
            [this](Scene& scene)
            {
                scene.CreateObject("HomeScreen").AddComponent<RecordingBehaviour>(log, "home");
                GameObject& music = scene.CreateObject("Music");
                music.AddComponent<Music>(log, "music");
                scene.DontDestroyOnLoad(music);
            });
        scenes.Register(
            "Game", [this](Scene& scene)
            { scene.CreateObject("GameScreen").AddComponent<RecordingBehaviour>(log, "game"); });
    }

    void Frame()
    {
        scenes.BeginFrame();
        scenes.UpdateBehaviours(0.1f);
        scenes.DestroyPending();
        scenes.EndFrame();
    }

    SceneManager scenes{services};
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsMarkedObjects)
{
    ASSERT_TRUE(scenes.LoadScene("Home"));
    EXPECT_EQ(scenes.ActiveScene().Name(), "Home");
    Frame();
    Take();

    ASSERT_TRUE(scenes.LoadScene("Game"));
    // The old screen is gone before the new one awakes. The music object has no entry, as it is
    // neither disabled nor awakened again.
    EXPECT_THAT(Take(),
                ElementsAre("home:OnDisable", "home:OnDestroy", "game:Awake", "game:OnEnable"));
    Scene& scene = scenes.ActiveScene();
    EXPECT_EQ(scene.Name(), "Game");
    EXPECT_EQ(scene.Find("HomeScreen"), nullptr);
    ASSERT_NE(scene.FindObjectOfType<Music>(), nullptr);

    Frame();
    // Music had its Start in the Home scene and does not get another. It updates ahead of the new
    // screen.
    EXPECT_THAT(Take(), ElementsAre("music:Update", "game:Start", "game:Update"));
}

TEST_F(SceneManagerTest, LoadDuringAFrameWaitsForItsEnd)
{
    scenes.LoadScene("Home");
    scenes.BeginFrame();
    scenes.LoadScene("Game");
    EXPECT_TRUE(scenes.IsLoadPending());
    EXPECT_EQ(scenes.ActiveScene().Name(), "Home");
    scenes.EndFrame();
    EXPECT_FALSE(scenes.IsLoadPending());
    EXPECT_EQ(scenes.ActiveScene().Name(), "Game");
}

TEST_F(SceneManagerTest, ASceneIsStartingUntilTheEndOfTheFrameItsBehavioursStartIn)
{
    EXPECT_FALSE(scenes.IsStarting()) << "no scene was loaded";
    scenes.LoadScene("Home");
    EXPECT_TRUE(scenes.IsStarting()) << "built, not started";
    Frame();
    EXPECT_TRUE(scenes.IsStarting()) << "started in this frame: set up is seen next frame";
    Frame();
    EXPECT_FALSE(scenes.IsStarting());

    // The flag was already false here, so the pending load has to set it again, and two full
    // frames must pass once more.
    scenes.BeginFrame();
    scenes.LoadScene("Game");
    scenes.EndFrame();
    EXPECT_TRUE(scenes.IsStarting()) << "a load at a frame's end starts anew";
    Frame();
    EXPECT_TRUE(scenes.IsStarting());
    Frame();
    EXPECT_FALSE(scenes.IsStarting());
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused)
{
    scenes.LoadScene("Home");
    // A refused name leaves no load pending and the current scene untouched.
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    EXPECT_FALSE(scenes.IsLoadPending());
    EXPECT_EQ(scenes.ActiveScene().Name(), "Home");
}

} // namespace
} // namespace Quillaby::Platform::Testing
