#pragma once

#include "platform/anim/ParticleSettings.h"
#include "platform/render/IDrawSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace Quillaby::Platform::Anim
{

// A burst of sprites drawn through the draw list, in the world or on the
// canvas of its UI object (Settings.Space). The particles are kept
// between plays, so replaying a burst of the same Count allocates nothing.
// Disabling the behaviour (or its object) ends the burst without OnFinished.
class ParticleSystem : public Behaviour, public Render::IDrawSource
{
public:
    ParticleSettings Settings;

    // Starts a new burst at the object's world position, ending any running one.
    void Play();
    // Ends the burst at once, without OnFinished.
    void Stop();
    bool IsPlaying() const { return alive > 0; }
    // True once a burst has played out (and before the first Play).
    bool IsDone() const { return alive == 0; }
    void SetSeed(std::uint32_t seed) { random.seed(seed); }

    // Called once when the last particle of a burst dies.
    std::function<void()> OnFinished;

    void Submit(Render::DrawList& list, const Render::CameraView& view) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    struct Particle
    {
        Vector2 Position;
        Vector2 Velocity;
        float Rotation = 0.0f;
        float Spin = 0.0f;
        float Age = 0.0f;
        float Lifetime = 1.0f;
    };

    float Between(float min, float max);
    void Emit(Particle& particle, Vector2 origin);
    void SubmitOnCanvas(Render::DrawList& list, const Render::CameraView& view);
    float SizeOf(const Particle& particle) const;
    Render::Color TintOf(const Particle& particle) const;

    std::vector<Particle> particles;
    std::minstd_rand random{1u};
    int alive = 0;
    bool calm = false;
    // The burst's particles move; off while nothing displays them.
    bool moving = true;
};

} // namespace Quillaby::Platform::Anim
