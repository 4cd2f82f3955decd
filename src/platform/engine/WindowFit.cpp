/*
 * Shrinks a wanted window size to a display's usable area without changing its shape, then centres
 * it below a strip kept free for the title bar.
 */
#include "platform/engine/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform
{

WindowPlace FitWindow(Render::PixelSize wanted, int usableX, int usableY, Render::PixelSize usable)
{
    const int roomWidth = usable.Width;
    const int roomHeight = usable.Height - WindowDecorationRoom;
    WindowPlace place;
    place.Size = wanted;
    if (roomWidth > 0 && roomHeight > 0 && wanted.Width > 0 && wanted.Height > 0)
    {
        // The 1.0 stops it growing. Wanted 720 x 1280 in a usable 1366 x 688 leaves 640 of height:
        // scale 0.5, so 360 x 640.
        const double scale =
            std::min({1.0, double(roomWidth) / wanted.Width, double(roomHeight) / wanted.Height});
        place.Size = {int(std::floor(wanted.Width * scale)),
                      int(std::floor(wanted.Height * scale))};
    }
    place.X = usableX + (usable.Width - place.Size.Width) / 2;
    place.Y = usableY + WindowDecorationRoom +
              (usable.Height - WindowDecorationRoom - place.Size.Height) / 2;
    return place;
}

} // namespace Quillaby::Platform
