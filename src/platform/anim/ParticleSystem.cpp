#include "platform/anim/ParticleSystem.h"

#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

#include <cmath>
#include <numbers>

namespace Quillaby::Platform::Anim
{

void ParticleSystem::Awake()
{
    particles.reserve(std::size_t(Settings.Count));
}

void ParticleSystem::OnEnable()
{
    GetServices().Get<Render::Renderer>().AddSource(*this);
}

void ParticleSystem::OnDisable()
{
    GetServices().Get<Render::Renderer>().RemoveSource(*this);
}

float ParticleSystem::Between(float min, float max)
{
    const float unit = float(random() - random.min()) / float(random.max() - random.min());
    return min + (max - min) * unit;
}

void ParticleSystem::Emit(Particle& particle, Vector2 origin)
{
    const float degrees = Settings.Direction + Between(-0.5f, 0.5f) * Settings.Spread;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float speed = Between(Settings.MinSpeed, Settings.MaxSpeed);
    particle = {origin,
                {std::cos(radians) * speed, std::sin(radians) * speed},
                Between(0.0f, 360.0f),
                Between(Settings.MinSpin, Settings.MaxSpin),
                0.0f,
                Between(Settings.MinLifetime, Settings.MaxLifetime)};
}

void ParticleSystem::Play()
{
    particles.resize(std::size_t(Settings.Count));
    const Vector2 origin = GetTransform().Position().XY();
    for (Particle& particle : particles)
        Emit(particle, origin);
    alive = int(particles.size());
}

void ParticleSystem::Stop()
{
    for (Particle& particle : particles)
        particle.Age = particle.Lifetime;
    alive = 0;
}

void ParticleSystem::Update(float deltaTime)
{
    if (alive == 0)
        return;
    alive = 0;
    for (Particle& particle : particles)
    {
        if (particle.Age >= particle.Lifetime)
            continue;
        particle.Age += deltaTime;
        particle.Velocity.Y += Settings.Gravity * deltaTime;
        particle.Position = particle.Position + particle.Velocity * deltaTime;
        particle.Rotation += particle.Spin * deltaTime;
        alive += particle.Age < particle.Lifetime ? 1 : 0;
    }
    if (alive == 0 && OnFinished)
        OnFinished();
}

void ParticleSystem::Submit(Render::DrawList& list, const Render::CameraView& view)
{
    if (alive == 0 || !Settings.Sprite)
        return;
    for (const Particle& particle : particles)
    {
        if (particle.Age >= particle.Lifetime)
            continue;
        const float life = particle.Age / particle.Lifetime;
        const float size = Settings.StartSize + (Settings.EndSize - Settings.StartSize) * life;
        // Squared, so a particle stays bright most of its life and fades at the end.
        const float opacity =
            Settings.Tint.A + (Settings.EndOpacity - Settings.Tint.A) * life * life;
        const auto command =
            Render::WorldQuad(*Settings.Sprite, view, particle.Position, particle.Rotation,
                              {size, size}, Settings.Tint.WithAlpha(opacity));
        if (command)
            list.Add(Settings.SortingLayer, Settings.SortingOrder, *command);
    }
}

} // namespace Quillaby::Platform::Anim
