/*
 * Drives an Animator on a scene object in fixed 1/60 s steps and checks what clips, triggers and
 * states do to the object's scale and its sprite's opacity. The fixture's rest pose has scale 2
 * and opacity 0.8, so a clip that wrote absolute values instead of scaling the rest pose would be
 * caught. The parameterised test runs one clip per case to its end; the others look at held poses,
 * the return to idle, components added late and unknown triggers.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimFixture.h"
#include "platform/anim/Clips.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Anim
{
namespace
{

struct ClipCase
{
    const char* Name;
    AnimationClip Clip;
    // States reported through OnClipFinished, in order. A clip that returns to rest is followed by
    // "Idle"; one that holds its end pose reports only itself.
    std::vector<std::string> Finished;
    std::string EndState;
    // Factors on the rest pose, not absolute values: an EndScale of 0.5 means a final scale of 2 *
    // 0.5 = 1.
    float EndScale;
    float EndOpacity;
};

class AnimatorTest : public testing::TestWithParam<ClipCase>
{
protected:
    AnimatorTest()
    {
        object.GetTransform().LocalScale = {2, 2};
        sprite.Opacity = 0.8f;
        animator.OnClipFinished = [this](const std::string& state) { finished.push_back(state); };
    }

    AnimFixture fixture;
    // The references below point into the scene, so fixture must be declared before them.
    GameObject& object = fixture.scene.CreateObject("Button");
    Render::SpriteRenderer& sprite = object.AddComponent<Render::SpriteRenderer>();
    Animator& animator = object.AddComponent<Animator>();
    std::vector<std::string> finished;
};

TEST_P(AnimatorTest, ATriggerPlaysItsClipToTheEndAndReportsIt)
{
    const ClipCase& c = GetParam();
    animator.AddClip(c.Name, c.Clip);
    animator.SetTrigger(c.Name);
    EXPECT_EQ(animator.CurrentState(), c.Name);
    EXPECT_TRUE(animator.IsPlaying());

    fixture.StepSeconds(0.1f);
    // This also holds for a clip that has already ended, provided it keeps its end pose.
    EXPECT_NE(object.GetTransform().LocalScale, (Vector2{2, 2})) << "the clip moves the object";
    fixture.StepSeconds(1.0f);

    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(finished, c.Finished);
    EXPECT_EQ(animator.CurrentState(), c.EndState);
    EXPECT_NEAR(object.GetTransform().LocalScale.X, 2 * c.EndScale, 1e-5);
    EXPECT_NEAR(object.GetTransform().LocalScale.Y, 2 * c.EndScale, 1e-5);
    EXPECT_NEAR(sprite.Opacity, 0.8f * c.EndOpacity, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, AnimatorTest,
    testing::Values(
        ClipCase{"Pop", Clips::ScalePop(1.2f, 0.25f), {"Pop", "Idle"}, "Idle", 1, 1},
        ClipCase{"Land", Clips::Squash(0.2f, 0.25f), {"Land", "Idle"}, "Idle", 1, 1},
        ClipCase{"Close", Clips::FadeAndShrink(0.5f, 0.2f), {"Close"}, "Close", 0.5f, 0},
        ClipCase{"Pressed", Clips::PressDown(0.9f, 0.06f), {"Pressed"}, "Pressed", 0.9f, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AnimatorTest, APressHoldsUntilIdleAndReturnsToTheRestPoseOfThatTime)
{
    animator.AddClip("Down", Clips::PressDown(0.9f, 0.06f));
    animator.MapTrigger("Pressed", "Down");
    animator.SetTrigger("Pressed");
    fixture.StepSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Down");
    EXPECT_NEAR(object.GetTransform().LocalScale.X, 1.8f, 1e-5) << "held while pressed";

    // Idle needs no AddClip; playing it undoes the held pose and brings the scale from 1.8 back to
    // 2.
    animator.Play("Idle");
    fixture.StepSeconds(0.5f);
    EXPECT_EQ(object.GetTransform().LocalScale, (Vector2{2, 2}));

    // Set while idle, so the next clip must take 3 as its rest scale and not the 2 it used before.
    object.GetTransform().LocalScale = {3, 3};
    animator.AddClip("Pop", Clips::ScalePop());
    animator.SetTrigger("Pop");
    fixture.StepSeconds(1.0f);
    EXPECT_EQ(object.GetTransform().LocalScale, (Vector2{3, 3}))
        << "a scale set between clips stays";
}

TEST_F(AnimatorTest, AFadeableAddedBetweenClipsFadesWithTheNextOne)
{
    animator.AddClip("Close", Clips::FadeAndShrink(0.5f, 0.2f));
    animator.SetTrigger("Close");
    fixture.StepSeconds(0.5f);
    animator.Play("Idle");
    fixture.StepSeconds(0.5f);
    ASSERT_NEAR(sprite.Opacity, 0.8f, 1e-5) << "the rest pose restores the opacity";

    // This sprite did not exist during the first clip, so the animator can't rely on a list of
    // fadeables or opacities gathered back then.
    Render::SpriteRenderer& added = object.AddComponent<Render::SpriteRenderer>();
    added.Opacity = 0.5f;
    sprite.Opacity = 0.6f;
    animator.SetTrigger("Close");
    fixture.StepSeconds(0.5f);
    EXPECT_NEAR(added.Opacity, 0.0f, 1e-5);
    EXPECT_NEAR(sprite.Opacity, 0.0f, 1e-5);
    animator.Play("Idle");
    fixture.StepSeconds(0.5f);
    EXPECT_NEAR(added.Opacity, 0.5f, 1e-5);
    EXPECT_NEAR(sprite.Opacity, 0.6f, 1e-5) << "an opacity set between clips is the new rest";
}

TEST_F(AnimatorTest, AnUnknownStateChangesNothing)
{
    animator.SetTrigger("Missing");
    fixture.StepSeconds(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(object.GetTransform().LocalScale, (Vector2{2, 2}));
}

TEST_F(AnimatorTest, EveryTriggerIsReportedEvenWhenOneRestartsTheSameClip)
{
    std::vector<std::string> triggers;
    // The trigger arrives as a string_view, so it is copied into a string to outlast the call.
    animator.OnTrigger = [&triggers](std::string_view trigger) { triggers.emplace_back(trigger); };
    animator.AddClip("Happy", Clips::ScalePop());
    animator.SetTrigger("Happy");
    animator.SetTrigger("Happy");
    // A name without a clip is still reported, but the state stays with the clip already playing.
    animator.SetTrigger("Missing");

    EXPECT_EQ(triggers, (std::vector<std::string>{"Happy", "Happy", "Missing"}));
    EXPECT_EQ(animator.CurrentState(), "Happy");
}

} // namespace
} // namespace Quillaby::Platform::Anim
