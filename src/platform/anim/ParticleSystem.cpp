/*
 * Runs one burst of sprites at a time. Play fills the particle vector, Update ages and moves its
 * entries, and Submit turns the survivors into draw commands while the object is registered with
 * the renderer. A particle is dead once its Age reaches its Lifetime, but it stays in the vector
 * until the next Play overwrites it. The alive count sums this up: at zero, both Update and Submit
 * return at once.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/anim/MotionSettings.h"
#include "platform/gui/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    // Both ends are reachable, and each call takes exactly one draw, which the discard count in
    // Emit relies on.
    const float unit = float(random() - random.min()) / float(random.max() - random.min());
    return min + (max - min) * unit;
}

void ParticleSystem::Emit(Particle& particle, Vector2 origin)
{
    // Unseen, only the lifetime matters (it times OnFinished); the skipped
    // draws keep the generator where a seen burst would leave it.
    if (!moving)
    {
        // The four draws are direction, speed, rotation and spin; the lifetime is the fifth in
        // either branch, since a braced list is evaluated left to right.
        random.discard(4);
        particle = {origin, {},   0.0f,
                    0.0f,   0.0f, Between(Settings.MinLifetime, Settings.MaxLifetime)};
        return;
    }
    // Spread is the full width of the cone: Direction 90 with Spread 40 gives 70 to 110 degrees.
    const float degrees = Settings.Direction + Between(-0.5f, 0.5f) * Settings.Spread;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float speed = Between(Settings.MinSpeed, Settings.MaxSpeed) * (calm ? 0.5f : 1.0f);
    particle = {origin,
                {std::cos(radians) * speed, std::sin(radians) * speed},
                Between(0.0f, 360.0f),
                Between(Settings.MinSpin, Settings.MaxSpin) * (calm ? 0.3f : 1.0f),
                0.0f,
                Between(Settings.MinLifetime, Settings.MaxLifetime)};
}

void ParticleSystem::Play()
{
    // Read once per burst, so a burst begun unseen stays still to its end.
    moving = GetServices().Get<Render::Renderer>().IsDisplayed();
    const auto* motion = GetServices().Find<MotionSettings>();
    calm = motion && motion->Reduced;
    // Calmer: half the particles, at half the speed and a third of the spin.
    particles.resize(std::size_t(calm ? std::max(1, Settings.Count / 2) : Settings.Count));
    // A world burst stays where it was emitted. A canvas burst starts at zero because
    // SubmitOnCanvas adds the emitter's position at draw time, so it follows the object.
    const Vector2 origin =
        Settings.Space == ParticleSpace::World ? GetTransform().Position().XY() : Vector2{};
    for (Particle& particle : particles)
        Emit(particle, origin);
    alive = int(particles.size());
}

void ParticleSystem::Stop()
{
    // Ageing each particle to its lifetime makes the loops skip it.
    for (Particle& particle : particles)
        particle.Age = particle.Lifetime;
    alive = 0;
}

void ParticleSystem::Update(float deltaTime)
{
    if (alive == 0)
        return;
    // Recounted from scratch on each update.
    alive = 0;
    for (Particle& particle : particles)
    {
        if (particle.Age >= particle.Lifetime)
            continue;
        particle.Age += deltaTime;
        alive += particle.Age < particle.Lifetime ? 1 : 0;
        if (!moving)
            continue;
        // Velocity changes before position: from rest, gravity -10 over 0.1 s gives velocity -1
        // and a move of -0.1.
        particle.Velocity.Y += Settings.Gravity * deltaTime;
        particle.Position = particle.Position + particle.Velocity * deltaTime;
        particle.Rotation += particle.Spin * deltaTime;
    }
    // Runs after the loop, so a callback may call Play, which resizes the vector. With alive at
    // zero, later updates return early and don't repeat the call.
    if (alive == 0 && OnFinished)
        OnFinished();
}

void ParticleSystem::Submit(Render::DrawList& list, const Render::CameraView& view)
{
    if (alive == 0 || !Settings.Sprite)
        return;
    if (Settings.Space == ParticleSpace::Canvas)
        return SubmitOnCanvas(list, view);
    for (const Particle& particle : particles)
    {
        if (particle.Age >= particle.Lifetime)
            continue;
        const auto command =
            Render::WorldQuad(*Settings.Sprite, view, particle.Position, particle.Rotation,
                              Vector2{1, 1} * SizeOf(particle), TintOf(particle));
        if (command)
            list.Add(Settings.SortingLayer, Settings.SortingOrder, *command);
    }
}

// Canvas units are y up from the canvas's bottom-left corner; the screen is y down.
void ParticleSystem::SubmitOnCanvas(Render::DrawList& list, const Render::CameraView& view)
{
    // The canvas is looked up on the topmost ancestor; without one there, nothing is drawn.
    const GameObject* root = &GetGameObject();
    while (root->Parent())
        root = root->Parent();
    const auto* canvas = root->GetComponent<Gui::Canvas>();
    if (!canvas)
        return;
    const float scale = canvas->ScaleFactor();
    const Vector2 emitter = GetTransform().Position().XY();
    const int layer = Render::SortingLayers::Gui + canvas->SortingOrder;
    for (const Particle& particle : particles)
    {
        if (particle.Age >= particle.Lifetime)
            continue;
        // With scale 2, a particle at height 50 lands 100 pixels above the bottom, which is y 980
        // on a 1080-pixel screen. Flipping y also reverses the turning sense, hence the negated
        // rotation below.
        const Vector2 at = (emitter + particle.Position) * scale;
        const Vector2 size = Settings.Sprite->NativeSize * (SizeOf(particle) * scale);
        list.Add(layer, std::numeric_limits<int>::max(),
                 Render::ScreenQuad(*Settings.Sprite, {at.X, float(view.Screen.Height) - at.Y},
                                    size, -particle.Rotation, TintOf(particle)));
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    // Callers skip dead particles, so Lifetime is above zero here and the ratio stays below 1.
    const float life = particle.Age / particle.Lifetime;
    return Settings.StartSize + (Settings.EndSize - Settings.StartSize) * life;
}

Render::Color ParticleSystem::TintOf(const Particle& particle) const
{
    // Fading from alpha 1 to 0, a particle still has 0.75 at half its life.
    const float life = particle.Age / particle.Lifetime;
    // Squared, so a particle stays bright most of its life and fades at the end.
    return Settings.Tint.WithAlpha(Settings.Tint.A +
                                   (Settings.EndOpacity - Settings.Tint.A) * life * life);
}

} // namespace Quillaby::Platform::Anim
