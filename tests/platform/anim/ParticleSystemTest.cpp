/*
 * Plays particle bursts in fixed time steps through a renderer with a recording null backend, and
 * checks the draw commands, the play state and the finish callback. An update moves the particles
 * and a Draw then fills the backend's last frame, so a test has to draw before it looks. One
 * fixture plays bursts in a scene with a camera, the other over a UI object on a canvas. Fixed
 * seeds, or equal minimum and maximum settings, take chance out of the comparisons.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/anim/AnimFixture.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/GuiFixture.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "support/AllocationCounterOperators.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace Quillaby::Platform::Anim
{
namespace
{

class ParticleSystemTest : public testing::Test
{
protected:
    ParticleSystemTest()
    {
        fixture.scene.CreateObject("Camera").AddComponent<Render::Camera>();
        particles.Settings.Sprite = dot;
        particles.Settings.Count = 12;
        particles.Settings.MinLifetime = 0.3f;
        particles.Settings.MaxLifetime = 0.5f;
        // Counts reports over the whole test, so a test that plays several bursts expects their
        // total.
        particles.OnFinished = [this] { ++finishedCount; };
    }

    // Steps until the burst ends; the frames it took.
    int RunToEnd()
    {
        int frames = 0;
        // The cap of 600 frames, ten seconds of game time, turns a burst that never ends into a
        // failed check instead of a hang.
        while (particles.IsPlaying() && frames < 600)
        {
            fixture.scene.UpdateBehaviours(1.0f / 60.0f);
            fixture.renderer.Draw();
            ++frames;
        }
        return frames;
    }

    // Members are built in the order they are declared: the fixture comes first because the sprite
    // and the particle system below are made from its renderer and scene.
    AnimFixture fixture;
    const Render::Sprite* dot =
        fixture.renderer.Atlas().AddImage("dot", Render::Image::Filled(4, 4, {1, 1, 1, 1}));
    ParticleSystem& particles = fixture.scene.CreateObject("Burst").AddComponent<ParticleSystem>();
    int finishedCount = 0;
};

TEST_F(ParticleSystemTest, ABurstDrawsEveryParticleAndReportsDoneOnceWhenTheLastDies)
{
    EXPECT_TRUE(particles.IsDone());
    particles.Play();
    EXPECT_TRUE(particles.IsPlaying());
    // Drawn without any update in between: the whole burst is there from the moment Play returns.
    fixture.renderer.Draw();
    EXPECT_EQ(fixture.backend.LastFrame().size(), 12u);

    const int frames = RunToEnd();
    // At 60 frames a second the shortest lifetime of 0.3 s takes 18 frames and the longest of 0.5
    // s takes 30; one more is allowed for rounding in the summed steps.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 31) << "the longest lifetime is 0.5 s";
    EXPECT_TRUE(particles.IsDone());
    EXPECT_EQ(finishedCount, 1);
    // RunToEnd draws after each update, so this frame was drawn after the last particle died.
    EXPECT_TRUE(fixture.backend.LastFrame().empty());
}

// Nothing displayed (a bot, a tool): the particles need not move, but each
// burst of a seed still lasts exactly as long as a displayed one.
TEST_F(ParticleSystemTest, UnseenBurstsLastAsLongAsSeenOnes)
{
    const auto burstLengths = [this](bool displayed)
    {
        fixture.renderer.SetDisplayed(displayed);
        // Both runs restart from one seed and play five bursts in a row. If an unseen burst drew
        // fewer random numbers than a seen one, the later bursts would get other lifetimes and the
        // lengths would part.
        particles.SetSeed(7);
        std::vector<int> frames;
        for (int burst = 0; burst < 5; ++burst)
        {
            // The upper limit grows from 0.3 s to 1.1 s while the lower stays at 0.3 s, so the
            // first burst has one fixed lifetime and the later ones vary.
            particles.Settings.MaxLifetime = 0.3f + 0.2f * float(burst);
            particles.Play();
            frames.push_back(RunToEnd());
        }
        return frames;
    };
    const std::vector<int> seen = burstLengths(true);
    const std::vector<int> unseen = burstLengths(false);
    EXPECT_EQ(unseen, seen);
    // Guards the comparison above: equal lists would prove little if each burst had the same
    // length.
    EXPECT_NE(seen.front(), seen.back());
    EXPECT_EQ(finishedCount, 10);
}

// Calmer motion: half the particles, slower, for exactly as long.
TEST_F(ParticleSystemTest, ACalmBurstHasFewerSlowerParticlesForAsLong)
{
    // One fixed speed and no gravity leave the motion setting as the only cause of a difference in
    // distance.
    particles.Settings.MinSpeed = particles.Settings.MaxSpeed = 4;
    particles.Settings.Gravity = 0;
    const auto burst = [this](bool reduced)
    {
        // The settings live only as long as this call, so they are withdrawn before it returns and
        // the next call provides its own.
        MotionSettings motion{reduced};
        fixture.services.Provide(motion);
        particles.SetSeed(3);
        particles.Play();
        fixture.renderer.Draw();
        const std::size_t count = fixture.backend.LastFrame().size();
        const Vector2 start = fixture.backend.LastFrame().at(0).Command.Centre;
        // Both bursts take the same single step of 0.1 s, so half the distance means half the
        // speed, and the frames counted afterwards start from the same age.
        fixture.scene.UpdateBehaviours(0.1f);
        fixture.renderer.Draw();
        const Vector2 moved = fixture.backend.LastFrame().at(0).Command.Centre - start;
        const int frames = RunToEnd();
        fixture.services.Withdraw<MotionSettings>();
        return std::tuple{count, std::hypot(moved.X, moved.Y), frames};
    };
    const auto [calmCount, calmDistance, calmFrames] = burst(true);
    const auto [count, distance, frames] = burst(false);
    EXPECT_EQ(calmCount, 6u);
    EXPECT_EQ(count, 12u);
    EXPECT_NEAR(calmDistance, distance / 2, distance * 0.01f);
    EXPECT_GT(distance, 0);
    EXPECT_NEAR(calmFrames, frames, 1) << "the burst's timing stays";
}

TEST_F(ParticleSystemTest, ParticlesFallShrinkFadeAndSpin)
{
    // With a single particle that has no speed of its own and lives exactly one second, gravity
    // alone moves it and a step of 0.5 s is half its life.
    ParticleSettings& settings = particles.Settings;
    settings.Count = 1;
    settings.MinSpeed = settings.MaxSpeed = 0;
    settings.MinLifetime = settings.MaxLifetime = 1.0f;
    settings.StartSize = 1;
    settings.EndSize = 0;
    settings.MinSpin = settings.MaxSpin = 90;
    particles.Play();
    fixture.renderer.Draw();
    const Render::DrawCommand born = fixture.backend.LastFrame().at(0).Command;

    fixture.scene.UpdateBehaviours(0.5f);
    fixture.renderer.Draw();
    const Render::DrawCommand later = fixture.backend.LastFrame().at(0).Command;
    EXPECT_GT(later.Centre.Y, born.Centre.Y) << "gravity pulls it down the screen";
    // Size runs evenly from 1 to 0, so half is left at half the lifetime.
    EXPECT_NEAR(later.Size.X, born.Size.X * 0.5f, 1e-3);
    EXPECT_NEAR(later.Tint.A, 0.75f, 1e-5) << "half-way through its life it has lost a quarter";
    // A spin of 90 degrees a second makes 45 in half a second; the drawn rotation goes down for a
    // positive spin.
    EXPECT_NEAR(later.Rotation, born.Rotation - 45, 1e-3);
}

TEST_F(ParticleSystemTest, ReplayingAllocatesNothing)
{
    // The first burst runs before counting starts, so that any buffers can grow to the size which
    // the replays then reuse.
    particles.Play();
    RunToEnd();

    Quillaby::Testing::AllocationCounter allocations;
    for (int i = 0; i < 3; ++i)
    {
        particles.Play();
        RunToEnd();
    }
    EXPECT_EQ(allocations.Count(), 0);
    // One burst to warm up and three counted ones.
    EXPECT_EQ(finishedCount, 4);
}

// A still particle over a UI object of a canvas on a 720 x 1280 screen (the
// 1080 x 1920 reference scaled by 2/3).
class CanvasParticlesTest : public Gui::GuiFixture
{
protected:
    CanvasParticlesTest()
    {
        services.Provide(renderer);
        star = &Gui::UiFactory::CreateImage(
            scene, "Star", &Gui::UiFactory::CreateCanvas(scene, "Hud", 4).GetGameObject(),
            Gui::RectLayout::Pinned({0, 1}, {90, 90}, {200, -300}));
        // The system sits on the star's own object, which makes the star the place where the burst
        // starts.
        particles = &star->GetGameObject().AddComponent<ParticleSystem>();
        ParticleSettings& settings = particles->Settings;
        settings.Space = ParticleSpace::Canvas;
        settings.Sprite = dot;
        settings.Count = 1;
        // Without speed or gravity the particle has no motion of its own, so any movement in the
        // test comes from the star.
        settings.MinSpeed = settings.MaxSpeed = 0;
        settings.Gravity = 0;
        settings.MinLifetime = settings.MaxLifetime = 1;
        settings.StartSize = settings.EndSize = 2;
    }

    // The particle's quad and the star's.
    std::pair<Render::DrawCommand, Render::DrawCommand> ParticleAndStar() const
    {
        // The star is drawn first and the particle last. The count is checked because front and
        // back name these two only when nothing else is drawn.
        const auto& draws = backend.LastFrame();
        EXPECT_EQ(draws.size(), 2u);
        return {draws.back().Command, draws.front().Command};
    }

    const Render::Sprite* dot =
        renderer.Atlas().AddImage("dot", Render::Image::Filled(4, 4, {1, 1, 1, 1}));
    Gui::Image* star = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(CanvasParticlesTest, ABurstStartsAtItsUiObjectFollowsItAndCoversItsCanvas)
{
    // A frame passes before Play, so the star already has its place on the canvas when the burst
    // starts.
    Frame();
    particles->Play();
    Frame();
    const auto [particle, image] = ParticleAndStar();
    EXPECT_NEAR(particle.Centre.X, image.Centre.X, 1e-3);
    EXPECT_NEAR(particle.Centre.Y, image.Centre.Y, 1e-3);
    const float scale = 720.0f / 1080.0f;
    // A size of 2 doubles the sprite's native size and the canvas scale takes it to two thirds,
    // about 1.33 times native on screen.
    EXPECT_NEAR(particle.Size.X, dot->NativeSize.X * 2 * scale, 1e-3) << "canvas units, scaled";
    // The 4 is the order the canvas was created with in the constructor.
    EXPECT_EQ(renderer.Frame().Items().back().Layer, Render::SortingLayers::Gui + 4)
        << "on its canvas, over the canvas's graphics";

    // The star moves 150 canvas units to the right, 100 pixels on this screen, and the living
    // particle must move with it.
    star->GetComponent<Gui::RectTransform>()->Layout.AnchoredPosition = {350, -300};
    Frame();
    const auto [followed, moved] = ParticleAndStar();
    EXPECT_NEAR(followed.Centre.X, moved.Centre.X, 1e-3);
    EXPECT_NEAR(followed.Centre.X - particle.Centre.X, 150 * scale, 1e-3);
}

} // namespace
} // namespace Quillaby::Platform::Anim
