/*
 * Builds pixel buffers in memory: one filled with a single colour, and a copy of an image with its
 * edges repeated outwards. Both return a new image and leave their input as it was.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>

namespace Quillaby::Platform::Render
{

Image Image::Filled(int width, int height, Color color)
{
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 128. Components must lie within 0 to 1.
    const std::uint8_t pixel[4] = {
        std::uint8_t(color.R * 255.0f + 0.5f), std::uint8_t(color.G * 255.0f + 0.5f),
        std::uint8_t(color.B * 255.0f + 0.5f), std::uint8_t(color.A * 255.0f + 0.5f)};
    Image image{width, height,
                std::vector<std::uint8_t>(std::size_t(width * height * 4), pixel[0])};
    // The vector is already filled with the first byte, so opaque white or transparent black needs
    // no loop.
    const bool uniform = pixel[0] == pixel[1] && pixel[1] == pixel[2] && pixel[2] == pixel[3];
    for (std::size_t i = 0; !uniform && i < image.Rgba.size(); i += 4)
        std::memcpy(&image.Rgba[i], pixel, 4);
    return image;
}

Image Image::Extruded(int border) const
{
    Image out{Width + 2 * border, Height + 2 * border, {}};
    out.Rgba.resize(std::size_t(out.Width * out.Height * 4));
    for (int y = 0; y < out.Height; ++y)
    {
        // Rows in the border take the nearest source row. With a height of 3 and a border of 2,
        // rows 0 to 6 read 0, 0, 0, 1, 2, 2, 2. The image must not be empty.
        const int sourceY = std::clamp(y - border, 0, Height - 1);
        std::memcpy(out.PixelAt(border, y), PixelAt(0, sourceY), std::size_t(Width * 4));
        for (int x = 0; x < border; ++x)
        {
            std::memcpy(out.PixelAt(x, y), PixelAt(0, sourceY), 4);
            std::memcpy(out.PixelAt(border + Width + x, y), PixelAt(Width - 1, sourceY), 4);
        }
    }
    return out;
}

} // namespace Quillaby::Platform::Render
