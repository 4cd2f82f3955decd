/*
 * Drives the scheduler through hand-stepped frames and checks in which frame a delayed action
 * runs. The fixture advances the clock, then the behaviours, then the scheduler's stage, then
 * pending destruction, so a request made in a behaviour's Update comes before the stage of that
 * same frame. Actions built by Mark append their tag and the current frame number to one list, and
 * comparing that list checks timing and order together.
 */
#include "platform/time/Scheduler.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"

#include <functional>
#include <gmock/gmock.h>

namespace Quillaby::Platform::Testing
{
namespace
{

using ::testing::ElementsAre;

// Runs an action in its first Update, i.e. before the frame's step stage.
class RunInUpdate : public Behaviour
{
public:
    explicit RunInUpdate(std::function<void()> action) : action(std::move(action)) {}

protected:
    void Update(float) override
    {
        // The member is cleared before the call, so later Updates find it empty, and the running
        // function lives on as a temporary until it returns.
        if (action)
            std::exchange(action, nullptr)();
    }

private:
    std::function<void()> action;
};

class SchedulerTest : public ::testing::Test
{
protected:
    // The order matters: FrameCount must have advanced before actions record it, and behaviours
    // must run before the scheduler for same-frame requests to be seen.
    void Frame(float dt = Time::FixedStep)
    {
        time.BeginFrame(dt);
        scene.UpdateBehaviours(dt);
        scheduler.Update(dt);
        scene.DestroyPending();
    }

    void Frames(int count, float dt = Time::FixedStep)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    // An action that records the frame it ran in under `tag`.
    std::function<void()> Mark(std::string tag)
    {
        return [this, tag] { fired.push_back(tag + "@" + std::to_string(time.FrameCount())); };
    }

    std::vector<std::string> fired;
    // Declaration order is construction order: the scheduler needs the time, the scene needs the
    // services, and the owner reference needs the scene.
    Time time;
    Scheduler scheduler{time};
    Services services;
    Scene scene{services};
    GameObject& owner = scene.CreateObject("Owner");
};

TEST_F(SchedulerTest, WaitSecondsCountsTheStepsOfLaterFrames)
{
    // The wait ends in the first frame whose summed steps reach it: 0.25 s in steps of 0.1 s gives
    // 0.2 after two frames, so it fires in the third. A zero wait still takes one frame.
    const struct
    {
        float Seconds;
        float Step;
        int Frame;
    } cases[] = {{0.3f, 1.0f / 60.0f, 18}, {0.1f, 0.05f, 2}, {0.25f, 0.1f, 3}, {0.0f, 0.1f, 1}};
    for (const auto& c : cases)
    {
        Time clock;
        Scheduler steps(clock);
        // Zero can mean "not fired yet" because the first BeginFrame has already moved the count
        // to 1.
        int firedAt = 0;
        steps.WaitSeconds(owner, c.Seconds, [&] { firedAt = clock.FrameCount(); });
        for (int i = 0; i < 40 && firedAt == 0; ++i)
        {
            clock.BeginFrame(c.Step);
            steps.Update(c.Step);
        }
        EXPECT_EQ(firedAt, c.Frame) << c.Seconds << " s in steps of " << c.Step;
        EXPECT_EQ(steps.RunningCount(), 0);
    }
}

TEST_F(SchedulerTest, EndOfFrameAndNextFrameDependOnWhenTheyAreAsked)
{
    owner.AddComponent<RunInUpdate>(
        [this]
        {
            scheduler.WaitEndOfFrame(owner, Mark("endOfFrame"));
            scheduler.WaitNextFrame(owner, Mark("nextFrame"));
            // The outer action runs inside the stage of frame 2. An end-of-frame wait asked for
            // there has missed that stage and runs in frame 3.
            scheduler.WaitNextFrame(owner, [this]
                                    { scheduler.WaitEndOfFrame(owner, Mark("askedInStage")); });
        });
    Frames(3);
    EXPECT_THAT(fired, ElementsAre("endOfFrame@1", "nextFrame@2", "askedInStage@3"));
}

TEST_F(SchedulerTest, ChainRunsEachLinkAfterThePreviousOne)
{
    scheduler.Start(owner)
        .WaitSeconds(0.1f)
        .Then(Mark("a"))
        .WaitNextFrame()
        .Then(Mark("b"))
        .WaitEndOfFrame()
        .Then(Mark("c"))
        .Then(Mark("d"));
    int ticks = 0;
    // The predicate returns true to go on. It gives false on its third call, in frame 3, and the
    // link after it runs in that same frame.
    scheduler.Start(owner).EveryFrame([&ticks] { return ++ticks < 3; }).Then(Mark("faded"));
    EXPECT_EQ(scheduler.RunningCount(), 2);

    Frames(5, 0.05f);
    // The end-of-frame wait begins inside frame 3's stage and so slips to frame 4, where "d"
    // follows at once because no wait separates it from "c".
    EXPECT_THAT(fired, ElementsAre("a@2", "b@3", "faded@3", "c@4", "d@4"));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

TEST_F(SchedulerTest, WaitUntilTestsOncePerFrame)
{
    int tests = 0;
    scheduler.Start(owner).WaitUntil([&] { return ++tests == 3; }).Then(Mark("loaded"));
    Frames(4);
    EXPECT_THAT(fired, ElementsAre("loaded@3"));
    EXPECT_EQ(tests, 3);
}

TEST_F(SchedulerTest, StepsEndWithTheirOwnerOrWhenCancelled)
{
    GameObject& doomed = scene.CreateObject("Doomed");
    scheduler.Invoke(doomed, 0.1f, Mark("doomed"));
    scheduler.WaitNextFrame(doomed, Mark("doomedNext"));
    const StepHandle cancelled = scheduler.WaitNextFrame(owner, Mark("cancelled"));
    scheduler.WaitSeconds(owner, 0.1f, Mark("kept"));
    scheduler.WaitSeconds(owner, 0.2f, Mark("cancelledWithOwner"));

    scene.Destroy(doomed);
    scheduler.Cancel(cancelled);
    EXPECT_FALSE(scheduler.IsRunning(cancelled));
    // Five steps were started. Destroying the owner drops two from the count before DestroyPending
    // has run, and the handle removes a third.
    EXPECT_EQ(scheduler.RunningCount(), 2);

    Frames(10, 0.05f);
    scheduler.CancelAll(owner);
    Frames(10, 0.05f);
    EXPECT_THAT(fired, ElementsAre("kept@2", "cancelledWithOwner@4"));
}

TEST_F(SchedulerTest, CancelAllStopsEveryStepOfTheOwner)
{
    scheduler.WaitSeconds(owner, 0.1f, Mark("a"));
    scheduler.Start(owner).WaitNextFrame().Then(Mark("b"));
    scheduler.CancelAll(owner);
    Frames(10);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

TEST_F(SchedulerTest, AFinishedChainIsReusedEmptyAndOldHandlesMissIt)
{
    TimedStep& first = scheduler.Start(owner);
    const StepHandle old = first.WaitNextFrame().Then(Mark("old")).Handle();
    Frames(2);

    TimedStep& reused = scheduler.Start(owner);
    const StepHandle fresh = reused.WaitNextFrame().Then(Mark("fresh")).Handle();
    // The same address shows that the finished chain object was taken again, so a handle must tell
    // one use of it from the next.
    EXPECT_EQ(&reused, &first);
    scheduler.Cancel(old);
    EXPECT_FALSE(scheduler.IsRunning(old));
    EXPECT_TRUE(scheduler.IsRunning(fresh));
    Frames(2);
    EXPECT_THAT(fired, ElementsAre("old@1", "fresh@3"));
}

} // namespace
} // namespace Quillaby::Platform::Testing
