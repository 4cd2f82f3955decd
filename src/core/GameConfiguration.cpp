/*
 * Picks a screen's zoom by exact size, so an 800 x 600 override does not apply to 600 x 800.
 */
#include "core/GameConfiguration.h"

namespace Quillaby
{

float GameConfiguration::GetZoomLevel(std::int32_t screenWidthPx, std::int32_t screenHeightPx) const
{
    for (const auto& entry : ResolutionOverrides)
    {
        if (entry.Width == screenWidthPx && entry.Height == screenHeightPx)
        {
            return entry.ZoomLevel;
        }
    }
    return DefaultZoomLevel;
}

} // namespace Quillaby
