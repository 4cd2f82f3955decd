#pragma once

namespace Quillaby
{

// The world position a tile's scene object belongs at (its cell's centre).
struct WorldPosition
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

} // namespace Quillaby
