/*
 * Rectangle arithmetic that works whichever way y runs, storing a corner and a size and deriving
 * the rest.
 */
#pragma once

#include "platform/scene/Vector2.h"

namespace Quillaby::Platform::Gui
{

constexpr Vector2 ComponentProduct(Vector2 a, Vector2 b)
{
    return {a.X * b.X, a.Y * b.Y};
}

// An axis-aligned rectangle: Min is its corner of smallest coordinates.
struct UiRect
{
    Vector2 Min;
    Vector2 Size;

    constexpr Vector2 Max() const { return Min + Size; }
    // {0, 0} answers Min and {1, 1} Max; values beyond that range give points outside.
    constexpr Vector2 PointAt(Vector2 normalised) const
    {
        return Min + ComponentProduct(Size, normalised);
    }
    // Half-open: a span from 0 to 10 holds 0 but not 10, so touching rectangles never share a
    // point.
    constexpr bool Contains(Vector2 p) const
    {
        return p.X >= Min.X && p.Y >= Min.Y && p.X < Min.X + Size.X && p.Y < Min.Y + Size.Y;
    }
    UiRect Intersect(const UiRect& other) const;
    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

} // namespace Quillaby::Platform::Gui
