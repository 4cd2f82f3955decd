#pragma once

namespace Quillaby::Platform::Render
{

// A rectangle of whole pixels, origin at the top-left corner.
struct PixelRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return X + Width; }
    constexpr int Bottom() const { return Y + Height; }
    constexpr bool Overlaps(const PixelRect& o) const
    {
        return X < o.Right() && o.X < Right() && Y < o.Bottom() && o.Y < Bottom();
    }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace Quillaby::Platform::Render
