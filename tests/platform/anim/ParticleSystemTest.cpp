#include "platform/anim/ParticleSystem.h"

#include "platform/anim/AnimFixture.h"
#include "platform/render/Camera.h"
#include "support/AllocationCounterOperators.h"

#include <gtest/gtest.h>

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
        particles.OnFinished = [this] { ++finishedCount; };
    }

    // Steps until the burst ends; the frames it took.
    int RunToEnd()
    {
        int frames = 0;
        while (particles.IsPlaying() && frames < 600)
        {
            fixture.scene.UpdateBehaviours(1.0f / 60.0f);
            fixture.renderer.Draw();
            ++frames;
        }
        return frames;
    }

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
    fixture.renderer.Draw();
    EXPECT_EQ(fixture.backend.LastFrame().size(), 12u);

    const int frames = RunToEnd();
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 31) << "the longest lifetime is 0.5 s";
    EXPECT_TRUE(particles.IsDone());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(fixture.backend.LastFrame().empty());
}

TEST_F(ParticleSystemTest, ParticlesFallShrinkFadeAndSpin)
{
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
    EXPECT_NEAR(later.Size.X, born.Size.X * 0.5f, 1e-3);
    EXPECT_NEAR(later.Tint.A, 0.75f, 1e-5) << "half-way through its life it has lost a quarter";
    EXPECT_NEAR(later.Rotation, born.Rotation - 45, 1e-3);
}

TEST_F(ParticleSystemTest, ReplayingAllocatesNothing)
{
    particles.Play();
    RunToEnd();

    Quillaby::Testing::AllocationCounter allocations;
    for (int i = 0; i < 3; ++i)
    {
        particles.Play();
        RunToEnd();
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(finishedCount, 4);
}

} // namespace
} // namespace Quillaby::Platform::Anim
