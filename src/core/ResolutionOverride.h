#pragma once

#include <cstdint>
#include <string>

namespace Quillaby
{

// The zoom for one exact screen size in pixels (portrait and landscape are two
// entries). Name and CanvasScalingMatch are for designers; the game reads neither.
struct ResolutionOverride
{
    std::string Name;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    float ZoomLevel = 0.0f;
    float CanvasScalingMatch = 0.0f;

    friend bool operator==(const ResolutionOverride&, const ResolutionOverride&) = default;
};

} // namespace Quillaby
