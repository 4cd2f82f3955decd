#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform
{

// A position in world units; Z only orders drawing and is never scaled or rotated.
struct Vector3
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Vector2 XY() const { return {X, Y}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b)
    {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b)
    {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

} // namespace Quillaby::Platform
