#pragma once

#include "platform/render/DrawCommand.h"

#include <cstdint>
#include <optional>

namespace Quillaby::Platform::Render
{

// A draw command with its place in the frame: drawn by (Layer, Order), then in
// the order it was added; `Clip`, when set, limits it to a screen rectangle.
struct DrawItem
{
    int Layer = 0;
    int Order = 0;
    std::uint32_t Sequence = 0;
    DrawCommand Command;
    std::optional<PixelRect> Clip;

    // Every pixel the quad may touch, within its clip.
    PixelRect Bounds() const;

    friend constexpr bool operator==(const DrawItem&, const DrawItem&) = default;
};

} // namespace Quillaby::Platform::Render
