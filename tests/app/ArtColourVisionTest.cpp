#include "platform/render/SvgRasteriser.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Render::Image;

constexpr int Side = 64;

// A colour-vision filter on linear RGB: the dichromacy matrices of Machado,
// Oliveira and Fernandes (2009) at full severity, and luminance for greyscale.
using Matrix = std::array<std::array<float, 3>, 3>;

struct Vision
{
    const char* Name;
    Matrix Filter;
};

constexpr Vision Visions[] = {
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f},
       {0.114503f, 0.786281f, 0.099216f},
       {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f},
       {0.280085f, 0.672501f, 0.047413f},
       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f},
       {-0.078411f, 0.930809f, 0.147602f},
       {0.004733f, 0.691367f, 0.303900f}}}},
    {"greyscale",
     {{{0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}}}},
};

float Linear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Encoded(float c)
{
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// The art as the board shows it: rasterised at Side x Side over the board's
// dark panel, optionally over a tile (a booster's badge sits on one).
std::vector<std::array<float, 3>> Picture(const std::vector<std::string>& layers)
{
    std::vector<std::array<float, 3>> pixels(Side * Side, {0.16f, 0.13f, 0.27f});
    for (const std::string& name : layers)
    {
        const std::string path = std::string(QUILLABY_SOURCE_DIR) + "/assets/art/" + name + ".svg";
        const auto natural = Platform::Render::RasteriseSvg(path, 1);
        EXPECT_TRUE(natural) << name;
        if (!natural)
            return pixels;
        const auto raster = Platform::Render::RasteriseSvg(
            path, float(Side) / float(std::max(natural->NaturalWidth, natural->NaturalHeight)));
        const Image& image = raster->Pixels;
        for (int y = 0; y < std::min(Side, image.Height); ++y)
            for (int x = 0; x < std::min(Side, image.Width); ++x)
            {
                const std::uint8_t* p = image.PixelAt(x, y);
                const float alpha = float(p[3]) / 255;
                auto& out = pixels[std::size_t(y * Side + x)];
                for (int c = 0; c < 3; ++c)
                    out[std::size_t(c)] =
                        out[std::size_t(c)] * (1 - alpha) + float(p[c]) / 255 * alpha;
            }
    }
    return pixels;
}

std::vector<std::array<float, 3>> Seen(const std::vector<std::array<float, 3>>& pixels,
                                       const Matrix& filter)
{
    std::vector<std::array<float, 3>> seen(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        const std::array<float, 3> linear{Linear(pixels[i][0]), Linear(pixels[i][1]),
                                          Linear(pixels[i][2])};
        for (std::size_t row = 0; row < 3; ++row)
            seen[i][row] = Encoded(filter[row][0] * linear[0] + filter[row][1] * linear[1] +
                                   filter[row][2] * linear[2]);
    }
    return seen;
}

// The mean distance of two pictures' pixels, 0 to 255 on each channel.
float Difference(const std::vector<std::array<float, 3>>& a,
                 const std::vector<std::array<float, 3>>& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::hypot(a[i][0] - b[i][0], a[i][1] - b[i][1], a[i][2] - b[i][2]) * 255;
    return float(sum / double(a.size()));
}

struct Piece
{
    std::string Name;
    std::vector<std::string> Layers;
};

std::vector<Piece> BoardPieces()
{
    std::vector<Piece> pieces;
    for (int colour = 1; colour <= 6; ++colour)
        pieces.push_back(
            {"tile " + std::to_string(colour), {"tile_color" + std::to_string(colour)}});
    for (const char* blocker : {"grass", "stone", "wood"})
        pieces.push_back({blocker, {std::string("blocker_") + blocker}});
    for (const char* collectible : {"cake", "cupcake", "donut"})
        pieces.push_back({collectible, {std::string("collectible_") + collectible}});
    const std::vector<std::string> booster{"tile_color1", "booster_decoration"};
    const auto with = [&booster](std::vector<std::string> badges)
    {
        std::vector<std::string> layers = booster;
        layers.insert(layers.end(), badges.begin(), badges.end());
        return layers;
    };
    pieces.push_back({"row booster", with({"arrows_horizontal"})});
    pieces.push_back({"column booster", with({"arrows_vertical"})});
    pieces.push_back({"diagonal booster", with({"arrows_diagonal_left"})});
    pieces.push_back({"other diagonal booster", with({"arrows_diagonal_right"})});
    pieces.push_back({"cross booster", with({"arrows_horizontal", "arrows_vertical"})});
    pieces.push_back({"star booster", with({"arrows_horizontal", "arrows_vertical",
                                            "arrows_diagonal_left", "arrows_diagonal_right"})});
    return pieces;
}

// A difference a player sees at a glance on a tile of 64 pixels: about a
// tenth of the picture changed from dark to light.
constexpr float Distinct = 12;

TEST(ArtColourVision, EveryPairOfBoardPiecesDiffersInEveryKindOfColourVision)
{
    const std::vector<Piece> pieces = BoardPieces();
    std::vector<std::vector<std::array<float, 3>>> pictures;
    for (const Piece& piece : pieces)
        pictures.push_back(Picture(piece.Layers));
    for (const Vision& vision : Visions)
    {
        std::vector<std::vector<std::array<float, 3>>> seen;
        for (const auto& picture : pictures)
            seen.push_back(Seen(picture, vision.Filter));
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_GT(Difference(seen[i], seen[j]), Distinct)
                    << pieces[i].Name << " and " << pieces[j].Name << " in " << vision.Name;
    }
}

TEST(ArtColourVision, TheSimulationMergesColoursADichromatConfuses)
{
    // Pure red and its deuteranopic confusion partner read alike; blue and yellow do not.
    const Matrix& deuteranopia = Visions[1].Filter;
    const std::vector<std::array<float, 3>> red{{0.8f, 0.35f, 0.1f}};
    const std::vector<std::array<float, 3>> green{{0.55f, 0.5f, 0.1f}};
    const std::vector<std::array<float, 3>> blue{{0.1f, 0.2f, 0.9f}};
    const std::vector<std::array<float, 3>> yellow{{0.95f, 0.9f, 0.1f}};
    EXPECT_LT(Difference(Seen(red, deuteranopia), Seen(green, deuteranopia)),
              Difference(red, green) / 2);
    EXPECT_GT(Difference(Seen(blue, deuteranopia), Seen(yellow, deuteranopia)), 100);
}

} // namespace
} // namespace Quillaby
