#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>

namespace Quillaby::Platform::Render
{

Image Image::Filled(int width, int height, Color color)
{
    Image image{width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4))};
    const std::uint8_t pixel[4] = {
        std::uint8_t(color.R * 255.0f + 0.5f), std::uint8_t(color.G * 255.0f + 0.5f),
        std::uint8_t(color.B * 255.0f + 0.5f), std::uint8_t(color.A * 255.0f + 0.5f)};
    for (std::size_t i = 0; i < image.Rgba.size(); i += 4)
        std::memcpy(&image.Rgba[i], pixel, 4);
    return image;
}

Image Image::Extruded(int border) const
{
    Image out{Width + 2 * border, Height + 2 * border, {}};
    out.Rgba.resize(std::size_t(out.Width * out.Height * 4));
    for (int y = 0; y < out.Height; ++y)
    {
        const int sourceY = std::clamp(y - border, 0, Height - 1);
        for (int x = 0; x < out.Width; ++x)
        {
            const int sourceX = std::clamp(x - border, 0, Width - 1);
            std::memcpy(out.PixelAt(x, y), PixelAt(sourceX, sourceY), 4);
        }
    }
    return out;
}

} // namespace Quillaby::Platform::Render
