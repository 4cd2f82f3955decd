// Rasterises SVG art the way the game does (SDL_image's nanosvg loader) and
// lays it out on a contact sheet: every file once on mid-grey and once on the
// board's checkerboard, so the art can be judged against both.
//
//   svg-preview OUT.png SIZE FILE...
//
// A FILE may stack layers with '+', drawn bottom first:
// "slot_ice.svg+tile_color1.svg" shows a tile sitting on its slot.

#include "app/CommandLine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int MinSize = 8;
constexpr int MaxSize = 1024;
constexpr Uint8 MidGrey = 128;
constexpr Uint32 FallbackLight = 0xE9F3FF;
constexpr Uint32 FallbackDark = 0xD2E2F6;

// ParseArguments returns this only with Size in range and at least one entry in Files. DrawSheet
// calls Files.front() and Layout divides by a column count taken from the number of files, so both
// need that entry.
struct Arguments
{
    std::string Output;
    int Size = 0;
    std::vector<std::string> Files;
};

// Either square may be null when its SVG did not load. DrawBoardCell then paints a flat colour
// instead.
struct BoardBackground
{
    SurfacePtr Light{nullptr, SDL_FreeSurface};
    SurfacePtr Dark{nullptr, SDL_FreeSurface};
};

std::string UsageText()
{
    return fmt::format("usage: svg-preview OUT.png SIZE FILE...\n"
                       "  SIZE: cell size in pixels ({}..{})\n"
                       "  FILE: an SVG, or layers joined with '+' (bottom first)\n",
                       MinSize, MaxSize);
}

int Usage()
{
    std::fputs(UsageText().c_str(), stderr);
    return 2;
}

std::optional<Arguments> ParseArguments(int argc, char** argv)
{
    if (argc < 4)
    {
        return std::nullopt;
    }
    Arguments args;
    args.Output = argv[1];
    try
    {
        std::size_t used = 0;
        // stoi throws on text without a number and on overflow, which the handler below turns into
        // nullopt. It also accepts trailing characters: "64px" gives 64 with used at 2, and the
        // length check refuses it.
        args.Size = std::stoi(argv[2], &used);
        if (used != std::string(argv[2]).size())
        {
            return std::nullopt;
        }
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
    if (args.Size < MinSize || args.Size > MaxSize)
    {
        return std::nullopt;
    }
    args.Files.assign(argv + 3, argv + argc);
    return args;
}

// Splits at each '+' and keeps empty pieces, so the result has at least one entry even for empty
// text, and LoadBoardBackground can call front() on it.
std::vector<std::string> SplitLayers(const std::string& layerList)
{
    std::vector<std::string> layers;
    std::size_t start = 0;
    // The comparison includes the end so that a last empty piece is kept: for "a+", start becomes
    // 2, equal to the size, and "" is added. Without a further '+', start moves past the size and
    // the loop ends.
    while (start <= layerList.size())
    {
        const std::size_t end = layerList.find('+', start);
        const std::size_t stop = end == std::string::npos ? layerList.size() : end;
        layers.push_back(layerList.substr(start, stop - start));
        start = stop + 1;
    }
    return layers;
}

// A width or height of 0 is worked out by the loader from the SVG's proportions, and 0 for both
// gives its natural size. Returns null on failure and leaves reporting to the caller.
SurfacePtr LoadSvg(const std::string& path, int width, int height)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr)
    {
        return {nullptr, SDL_FreeSurface};
    }
    SurfacePtr surface{IMG_LoadSizedSVG_RW(file, width, height), SDL_FreeSurface};
    SDL_RWclose(file);
    return surface;
}

// Fits the art inside a size x size cell, keeping its aspect ratio, as a
// sprite of that art would be scaled to the cell.
SurfacePtr LoadFitted(const std::string& path, int size)
{
    // Loaded once at natural size just to learn which side is longer. Fixing that side makes the
    // other one fit: 200x100 art in a 64 pixel cell is loaded again as 64x32.
    const SurfacePtr natural = LoadSvg(path, 0, 0);
    if (!natural)
    {
        return {nullptr, SDL_FreeSurface};
    }
    if (natural->w >= natural->h)
    {
        return LoadSvg(path, size, 0);
    }
    return LoadSvg(path, 0, size);
}

SurfacePtr CreateSheet(int width, int height)
{
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Takes the colour as 0xRRGGBB, so 0xD2E2F6 becomes red 210, green 226 and blue 246.
void FillCell(SDL_Surface* sheet, const SDL_Rect& cell, Uint32 rgb)
{
    SDL_FillRect(sheet, &cell,
                 SDL_MapRGB(sheet->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

void BlitCentred(SDL_Surface* art, SDL_Surface* sheet, const SDL_Rect& cell)
{
    // Half the spare room goes on each side: art 32 wide in a 64 wide cell at x 8 lands at x 24.
    SDL_Rect target{cell.x + (cell.w - art->w) / 2, cell.y + (cell.h - art->h) / 2, art->w, art->h};
    // Blending lets the background and the lower layers show through transparent parts of the art.
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(art, nullptr, sheet, &target);
}

// One layer that fails drops the whole stack, so a cell never shows only part of its layers.
std::optional<std::vector<SurfacePtr>> LoadLayers(const std::string& layerList, int size)
{
    std::vector<SurfacePtr> layers;
    for (const std::string& layer : SplitLayers(layerList))
    {
        SurfacePtr art = LoadFitted(layer, size);
        if (!art)
        {
            std::fprintf(stderr, "svg-preview: cannot rasterise '%s': %s\n", layer.c_str(),
                         SDL_GetError());
            return std::nullopt;
        }
        layers.push_back(std::move(art));
    }
    return layers;
}

// Looks for the board squares in the folder of the first file's bottom layer, so
// "art/slot.svg+art/tile.svg" leads to "art/bg_light.svg". A failed load is not reported, as there
// are fallback colours.
BoardBackground LoadBoardBackground(const std::string& firstFile, int size)
{
    const std::filesystem::path dir =
        std::filesystem::path(SplitLayers(firstFile).front()).parent_path();
    BoardBackground board;
    board.Light = LoadSvg((dir / "bg_light.svg").string(), size, size);
    board.Dark = LoadSvg((dir / "bg_dark.svg").string(), size, size);
    return board;
}

void DrawBoardCell(const BoardBackground& board, bool light, SDL_Surface* sheet,
                   const SDL_Rect& cell)
{
    SDL_Surface* square = light ? board.Light.get() : board.Dark.get();
    if (square == nullptr)
    {
        FillCell(sheet, cell, light ? FallbackLight : FallbackDark);
        return;
    }
    // SDL writes the clipped rectangle back into its destination argument, so the blit gets a copy
    // of the const cell.
    SDL_Rect target = cell;
    SDL_BlitSurface(square, nullptr, sheet, &target);
}

// Left half: cells on mid-grey with a gap between them. Right half: the same
// cells packed edge to edge on the board checkerboard.
struct Layout
{
    int Size = 0;
    int Gap = 0;
    int Columns = 0;
    int Rows = 0;

    // Members are initialised in the order they are declared, so Columns must stay above Rows.
    // Five files give 3 columns, the square root rounded up, and (5 + 2) / 3 = 2 rows. count must
    // be at least 1.
    Layout(int size, int count)
        : Size(size), Gap(size / 8),
          Columns(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))))),
          Rows((count + Columns - 1) / Columns)
    {
    }

    // With Size 64, Gap 8 and 3 columns this is 3 * 72 + 8 = 224, and the whole sheet is 224 + 192
    // + 16 = 432 wide.
    int PanelWidth() const { return Columns * (Size + Gap) + Gap; }
    int SheetWidth() const { return PanelWidth() + Columns * Size + 2 * Gap; }
    // Follows the grey panel, which is the taller one because it has gaps between its rows.
    int SheetHeight() const { return Rows * (Size + Gap) + Gap; }
    SDL_Rect OnGrey(int column, int row) const
    {
        return {Gap + column * (Size + Gap), Gap + row * (Size + Gap), Size, Size};
    }
    SDL_Rect OnBoard(int column, int row) const
    {
        return {PanelWidth() + Gap + column * Size, Gap + row * Size, Size, Size};
    }
};

bool DrawSheet(const Arguments& args, const Layout& layout, SDL_Surface* sheet)
{
    const BoardBackground board = LoadBoardBackground(args.Files.front(), layout.Size);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, MidGrey, MidGrey, MidGrey));
    bool ok = true;
    for (std::size_t i = 0; i < args.Files.size(); ++i)
    {
        // Cells fill row by row: with 3 columns, index 4 is column 1, row 1. That sum is even, so
        // its square is light, and neighbours always differ.
        const int column = static_cast<int>(i) % layout.Columns;
        const int row = static_cast<int>(i) / layout.Columns;
        const SDL_Rect onBoard = layout.OnBoard(column, row);
        // The square goes down before the art that covers it, and before loading, so a file that
        // fails still leaves its square in the checkerboard.
        DrawBoardCell(board, (column + row) % 2 == 0, sheet, onBoard);
        const std::optional<std::vector<SurfacePtr>> layers =
            LoadLayers(args.Files[i], layout.Size);
        if (!layers)
        {
            ok = false;
            // Carries on so that the remaining files are still drawn and every bad one is reported
            // in a single run.
            continue;
        }
        for (const SurfacePtr& layer : *layers)
        {
            BlitCentred(layer.get(), sheet, layout.OnGrey(column, row));
            BlitCentred(layer.get(), sheet, onBoard);
        }
    }
    return ok;
}

int Run(const Arguments& args)
{
    const Layout layout(args.Size, static_cast<int>(args.Files.size()));
    const SurfacePtr sheet = CreateSheet(layout.SheetWidth(), layout.SheetHeight());
    if (!sheet)
    {
        std::fprintf(stderr, "svg-preview: cannot create the sheet: %s\n", SDL_GetError());
        return 1;
    }
    const bool drawn = DrawSheet(args, layout, sheet.get());
    // The sheet is saved even if some files failed, and the exit code of 1 then tells the caller
    // it is incomplete.
    if (IMG_SavePNG(sheet.get(), args.Output.c_str()) != 0)
    {
        std::fprintf(stderr, "svg-preview: cannot write '%s': %s\n", args.Output.c_str(),
                     SDL_GetError());
        return 1;
    }
    return drawn ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before ParseArguments, which refuses any command line with fewer than three
    // arguments. A returned value becomes the exit code.
    if (const auto answered =
            Quillaby::CommandLine::AnswerHelpOrVersion(argc, argv, "svg-preview", UsageText()))
        return *answered;
    const std::optional<Arguments> args = ParseArguments(argc, argv);
    if (!args)
    {
        return Usage();
    }
    return Run(*args);
}
