#include "platform/render/DrawItem.h"

#include <cmath>

namespace Quillaby::Platform::Render
{
namespace
{

// Filtering reaches a pixel past a quad's edge.
constexpr int BoundsMargin = 1;

} // namespace

PixelRect DrawItem::Bounds() const
{
    // A turned quad stays inside the circle through its corners.
    const float halfWidth = Command.Rotation == 0.0f
                                ? Command.Size.X * 0.5f
                                : std::hypot(Command.Size.X, Command.Size.Y) * 0.5f;
    const float halfHeight = Command.Rotation == 0.0f ? Command.Size.Y * 0.5f : halfWidth;
    const int left = int(std::floor(Command.Centre.X - halfWidth)) - BoundsMargin;
    const int top = int(std::floor(Command.Centre.Y - halfHeight)) - BoundsMargin;
    const int right = int(std::ceil(Command.Centre.X + halfWidth)) + BoundsMargin;
    const int bottom = int(std::ceil(Command.Centre.Y + halfHeight)) + BoundsMargin;
    const PixelRect bounds{left, top, right - left, bottom - top};
    return Clip ? Intersection(bounds, *Clip) : bounds;
}

} // namespace Quillaby::Platform::Render
