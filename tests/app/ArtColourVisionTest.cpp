/*
 * Checks that the board's art can be told apart under three kinds of dichromacy and in greyscale.
 * SVG pieces are rasterised and layered into small pictures, which pass through a vision's matrix
 * in linear light; the mean distance between two results must then exceed a threshold. Pictures
 * are compared index by index, so they share one grid size. A separate test leaves colour out and
 * measures how much of a tile's outline a booster mark covers. The last one tries the filter
 * itself on plain colour pairs.
 */
#include "app/ArtPalette.h"
#include "platform/render/SvgRasteriser.h"

#include <algorithm>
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

// Each row gives one output channel as weights on the input's red, green and blue. The weights of
// a row add up to about 1, so white and greys come through unchanged. Keep the order: the last
// test picks deuteranopia by its index, 1.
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

// Undoes the sRGB encoding, because the matrices work on linear light. An encoded 0.5 becomes
// about 0.21.
float Linear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Encoded(float c)
{
    // A filter can push a channel out of range: pure blue under protanopia gets a red of about
    // -0.2, which becomes 0 here.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// One piece of art, its white multiplied by a tint as the game's sprites are.
struct Layer
{
    Layer(std::string name, Platform::Render::Color tint = Platform::Render::Color::White())
        : Name(std::move(name)), Tint{tint.R, tint.G, tint.B}
    {
    }
    // Lets a string literal stand in a braced list of layers. Without it the literal would need
    // two user-defined conversions, to std::string and then to Layer, and the language allows one.
    Layer(const char* name) : Layer(std::string(name)) {}

    std::string Name;
    std::array<float, 3> Tint;
};

// Rasterises twice: at scale 1 to learn the natural size, then at the scale that makes the longer
// side 64. A 128 by 96 drawing gets a scale of 0.5 and comes out at about 64 by 48. Art that fails
// the first pass fails the test and gives nothing.
std::optional<Image> Raster(const std::string& name)
{
    const std::string path = std::string(QUILLABY_SOURCE_DIR) + "/assets/art/" + name + ".svg";
    const auto natural = Platform::Render::RasteriseSvg(path, 1);
    EXPECT_TRUE(natural) << name;
    if (!natural)
        return std::nullopt;
    return Platform::Render::RasteriseSvg(
               path, float(Side) / float(std::max(natural->NaturalWidth, natural->NaturalHeight)))
        ->Pixels;
}

// The art as the board shows it: rasterised at Side x Side over the board's
// dark panel, optionally over a tile (a booster's mark sits on one).
std::vector<std::array<float, 3>> Picture(const std::vector<Layer>& layers)
{
    std::vector<std::array<float, 3>> pixels(Side * Side, {0.16f, 0.13f, 0.27f});
    for (const Layer& layer : layers)
    {
        const auto image = Raster(layer.Name);
        // Raster has already failed the test here, so the layers drawn so far are enough to
        // return.
        if (!image)
            return pixels;
        // Art that is not square covers part of the grid, from pixel 0, 0 on, and the rest keeps
        // the colour below. The min keeps the loops inside both the image and the grid.
        for (int y = 0; y < std::min(Side, image->Height); ++y)
            for (int x = 0; x < std::min(Side, image->Width); ++x)
            {
                const std::uint8_t* p = image->PixelAt(x, y);
                const float alpha = float(p[3]) / 255;
                auto& out = pixels[std::size_t(y * Side + x)];
                // Blends the layer over what is there by its alpha. White art at half alpha over
                // the panel's red of 0.16 gives 0.16 * 0.5 + 1 * 0.5 = 0.58.
                for (std::size_t c = 0; c < 3; ++c)
                    out[c] = out[c] * (1 - alpha) + float(p[c]) / 255 * layer.Tint[c] * alpha;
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
    // The distance runs across three channels, so black against white gives about 442 and not 255.
    // The second picture must be at least as long as the first, and the first must not be empty,
    // or the mean divides by zero.
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::hypot(a[i][0] - b[i][0], a[i][1] - b[i][1], a[i][2] - b[i][2]) * 255;
    return float(sum / double(a.size()));
}

struct Piece
{
    std::string Name;
    std::vector<Layer> Layers;
};

struct BoosterMark
{
    const char* Name;
    std::vector<std::string> Art;
};

const std::vector<BoosterMark>& BoosterMarks()
{
    static const std::vector<BoosterMark> marks{
        {"row booster", {"arrows_horizontal"}},
        {"column booster", {"arrows_vertical"}},
        {"diagonal booster", {"arrows_diagonal_left"}},
        {"other diagonal booster", {"arrows_diagonal_right"}},
        {"cross booster", {"arrows_horizontal", "arrows_vertical"}},
        {"star booster", {"booster_star"}},
    };
    return marks;
}

std::string TileArt(int colour)
{
    // Colours count from 0 in the code and from 1 in the art's names: colour 0 is tile_color1.
    return "tile_color" + std::to_string(colour + 1);
}

// A colour tile with a booster as the game draws it: the halo, then the mark
// in the tile's light tone.
std::vector<Layer> Boosted(int colour, const BoosterMark& mark)
{
    // Later layers cover earlier ones, so the mark must come last. The tile and the halo keep the
    // default white tint, which leaves their colours alone.
    std::vector<Layer> layers{TileArt(colour), "booster_decoration"};
    for (const std::string& art : mark.Art)
        layers.emplace_back(art, ArtPalette::ColorTileLight(ColorTileType(colour)));
    return layers;
}

std::vector<Piece> BoardPieces()
{
    std::vector<Piece> pieces;
    for (int colour = 0; colour < 6; ++colour)
        pieces.push_back({"tile " + std::to_string(colour + 1), {TileArt(colour)}});
    for (const char* blocker : {"grass", "stone", "wood"})
        pieces.push_back({blocker, {std::string("blocker_") + blocker}});
    for (const char* collectible : {"cake", "cupcake", "donut"})
        pieces.push_back({collectible, {std::string("collectible_") + collectible}});
    // Every mark sits on the same tile, so two boosters differ by their marks alone. With six
    // tiles, three blockers and three collectibles this makes 18 pieces, or 153 pairs for each
    // vision.
    for (const BoosterMark& mark : BoosterMarks())
        pieces.push_back({mark.Name, Boosted(0, mark)});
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
        // Filtering each picture once per vision, ahead of the pairs, saves doing it again for
        // every pair it is in.
        std::vector<std::vector<std::array<float, 3>>> seen;
        for (const auto& picture : pictures)
            seen.push_back(Seen(picture, vision.Filter));
        // Starting at i + 1 skips a piece against itself and the same pair turned round. A pair
        // that fails does not stop the loop, so one run names every pair that is too close.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_GT(Difference(seen[i], seen[j]), Distinct)
                    << pieces[i].Name << " and " << pieces[j].Name << " in " << vision.Name;
    }
}

// How much of each pixel the art covers, 0 to 1.
std::vector<float> Coverage(const std::string& name)
{
    std::vector<float> alpha(Side * Side, 0.0f);
    if (const auto image = Raster(name))
        for (int y = 0; y < std::min(Side, image->Height); ++y)
            for (int x = 0; x < std::min(Side, image->Width); ++x)
                alpha[std::size_t(y * Side + x)] = float(image->PixelAt(x, y)[3]) / 255;
    return alpha;
}

// The pixels on the edge of the art's shape: covered, beside one that is not.
std::vector<std::size_t> Outline(const std::vector<float>& alpha)
{
    // Pixels outside the grid count as not covered, so a shape that touches the border has its
    // outline there. The bounds are tested before the index is used.
    const auto covered = [&alpha](int x, int y) {
        return x >= 0 && y >= 0 && x < Side && y < Side && alpha[std::size_t(y * Side + x)] >= 0.5f;
    };
    std::vector<std::size_t> outline;
    // Only the four direct neighbours count. A solid square of 4 by 4 pixels gives 12 outline
    // pixels; its inner four are left out.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (covered(x, y) && (!covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) ||
                                  !covered(x, y + 1)))
                outline.push_back(std::size_t(y * Side + x));
    return outline;
}

TEST(ArtColourVision, ABoosterMarkLeavesMostOfItsTilesOutlineInSight)
{
    // The outline is what tells the colours apart without colour; a mark may
    // cross it but must not hide it.
    constexpr float LeastInSight = 0.6f;
    for (const BoosterMark& mark : BoosterMarks())
    {
        // Only the mark's own art counts as hiding the tile; the halo that Boosted adds is not in
        // this sum. The mark is the same on every colour, so its cover is worked out once.
        std::vector<float> hidden(Side * Side, 0.0f);
        for (const std::string& art : mark.Art)
        {
            // Covers combine as layers do: two arts that each cover half of a pixel hide 0.75 of
            // it, not all.
            const std::vector<float> alpha = Coverage(art);
            for (std::size_t i = 0; i < hidden.size(); ++i)
                hidden[i] = 1 - (1 - hidden[i]) * (1 - alpha[i]);
        }
        for (int colour = 0; colour < 6; ++colour)
        {
            const std::vector<std::size_t> outline = Outline(Coverage(TileArt(colour)));
            // Stops the test here, because an empty outline would make the share below a division
            // by zero.
            ASSERT_FALSE(outline.empty()) << TileArt(colour);
            const auto inSight =
                std::count_if(outline.begin(), outline.end(),
                              [&hidden](std::size_t i) { return hidden[i] < 0.5f; });
            // For an outline of 200 pixels, at least 120 must be less than half hidden.
            EXPECT_GE(float(inSight) / float(outline.size()), LeastInSight)
                << mark.Name << " on " << TileArt(colour);
        }
    }
}

TEST(ArtColourVision, TheColourTilesUnderOneBoosterKindDifferInEveryKindOfColourVision)
{
    for (const BoosterMark& mark : BoosterMarks())
    {
        std::vector<std::vector<std::array<float, 3>>> pictures;
        // The mark's shape is the same in all six pictures, so only the tile and the tone of the
        // mark can tell them apart.
        for (int colour = 0; colour < 6; ++colour)
            pictures.push_back(Picture(Boosted(colour, mark)));
        for (const Vision& vision : Visions)
            for (int i = 0; i < 6; ++i)
                for (int j = i + 1; j < 6; ++j)
                    EXPECT_GT(Difference(Seen(pictures[std::size_t(i)], vision.Filter),
                                         Seen(pictures[std::size_t(j)], vision.Filter)),
                              Distinct)
                        << mark.Name << " on " << TileArt(i) << " and " << TileArt(j) << " in "
                        << vision.Name;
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
    // Unfiltered, the two colours are about 74 apart, so the filter has to bring them below about
    // 37.
    EXPECT_LT(Difference(Seen(red, deuteranopia), Seen(green, deuteranopia)),
              Difference(red, green) / 2);
    // A filter that turned everything into one colour would pass the check above; this one catches
    // it.
    EXPECT_GT(Difference(Seen(blue, deuteranopia), Seen(yellow, deuteranopia)), 100);
}

} // namespace
} // namespace Quillaby
