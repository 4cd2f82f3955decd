#pragma once

#include "platform/render/Color.h"
#include "platform/render/SortingLayers.h"

namespace Quillaby::Platform::Render
{
struct Sprite;
}

namespace Quillaby::Platform::Anim
{

// Where a burst lives. World: world units, the burst stays where it started.
// Canvas: the emitter is a UI object; distances are canvas units around its
// current place, so the burst follows it, and it draws on the emitter's canvas
// over that canvas's graphics (SortingLayer and SortingOrder are not used).
enum class ParticleSpace
{
    World,
    Canvas,
};

// One burst: Count sprites leave the emitter's position at once. Distances
// are units of the Space, angles degrees (0 = +x, counter-clockwise).
struct ParticleSettings
{
    ParticleSpace Space = ParticleSpace::World;
    const Render::Sprite* Sprite = nullptr;
    int Count = 16;
    float MinSpeed = 2.0f;
    float MaxSpeed = 4.0f;
    float Direction = 90.0f;
    // The full width of the cone of directions; 360 sends them every way.
    float Spread = 360.0f;
    // Acceleration along y (negative pulls down).
    float Gravity = -9.0f;
    float MinLifetime = 0.5f;
    float MaxLifetime = 0.8f;
    // Multipliers of the sprite's bounds (on a canvas: its native size) at
    // birth and at death, eased linearly.
    float StartSize = 0.5f;
    float EndSize = 0.1f;
    // Degrees per second.
    float MinSpin = -360.0f;
    float MaxSpin = 360.0f;
    Render::Color Tint = Render::Color::White();
    // The opacity at death; it falls from Tint's alpha, slowly at first.
    float EndOpacity = 0.0f;
    int SortingLayer = Render::SortingLayers::Default;
    int SortingOrder = 0;
};

} // namespace Quillaby::Platform::Anim
