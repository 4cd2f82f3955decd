#pragma once

namespace Quillaby::Platform::Ecs
{

// Plain components the ecs tests build their entities from.
struct Position
{
    int X = 0;
    int Y = 0;
};

struct Kind
{
    int Value = 0;
};

struct MarkerTag
{
};

} // namespace Quillaby::Platform::Ecs
