#pragma once

#include "platform/gui/UiRect.h"

#include <string>

namespace Quillaby::RectChecks
{

using Platform::Gui::UiRect;

// Within `slack` pixels on every side: layout arithmetic is in floats.
inline bool Inside(const UiRect& inner, const UiRect& outer, float slack)
{
    return inner.Min.X >= outer.Min.X - slack && inner.Min.Y >= outer.Min.Y - slack &&
           inner.Max().X <= outer.Max().X + slack && inner.Max().Y <= outer.Max().Y + slack;
}

// Sharing more than `slack` pixels both ways.
inline bool Overlap(const UiRect& a, const UiRect& b, float slack)
{
    const UiRect shared = a.Intersect(b);
    return shared.Size.X > slack && shared.Size.Y > slack;
}

inline std::string Describe(const UiRect& r)
{
    return std::to_string(int(r.Min.X)) + "," + std::to_string(int(r.Min.Y)) + " " +
           std::to_string(int(r.Size.X)) + "x" + std::to_string(int(r.Size.Y));
}

} // namespace Quillaby::RectChecks
