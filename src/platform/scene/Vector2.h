#pragma once

namespace Quillaby::Platform
{

// A 2D vector in world units (y up) used by transforms, tweens and their users.
struct Vector2
{
    float X = 0.0f;
    float Y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

} // namespace Quillaby::Platform
