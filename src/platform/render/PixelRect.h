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
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels in both; an empty rectangle when they do not overlap.
constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b)
{
    const int x = a.X > b.X ? a.X : b.X;
    const int y = a.Y > b.Y ? a.Y : b.Y;
    const int right = a.Right() < b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
    return {x, y, right - x, bottom - y};
}

// The smallest rectangle holding both; an empty one adds nothing.
constexpr PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    const int x = a.X < b.X ? a.X : b.X;
    const int y = a.Y < b.Y ? a.Y : b.Y;
    const int right = a.Right() > b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() > b.Bottom() ? a.Bottom() : b.Bottom();
    return {x, y, right - x, bottom - y};
}

} // namespace Quillaby::Platform::Render
