#include "platform/render/SvgRasteriser.h"
#include "platform/resources/AssetRoot.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace Quillaby
{
namespace
{

using Platform::Render::Image;

// The mean colour of a picture's opaque pixels.
std::array<double, 3> MeanColour(const std::string& name)
{
    const auto raster = Platform::Render::RasteriseSvg(
        (Platform::DefaultAssetRoot() / "art" / (name + ".svg")).string(), 0.5f);
    EXPECT_TRUE(raster) << name;
    std::array<double, 3> sum{};
    double weight = 0;
    if (!raster)
        return sum;
    const Image& image = raster->Pixels;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
        {
            const std::uint8_t* pixel = image.PixelAt(x, y);
            const double alpha = pixel[3] / 255.0;
            for (int c = 0; c < 3; ++c)
                sum[std::size_t(c)] += pixel[c] * alpha;
            weight += alpha;
        }
    for (double& channel : sum)
        channel /= weight;
    return sum;
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The lives heart and the rating star are read at a glance beside the board:
// neither may look like the tile of its shape (the tiles are the
// colour-blind-safe set, so the icons are the ones that differ).
TEST(IconLooks, TheLivesAndRatingIconsLookApartFromTheTilesOfTheirShape)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"icon_heart", "tile_color1"},
        {"star_lit", "tile_color3"},
    };
    for (const auto& [icon, tile] : pairs)
        EXPECT_GT(Distance(MeanColour(icon), MeanColour(tile)), 40.0) << icon << " vs " << tile;
}

} // namespace
} // namespace Quillaby
