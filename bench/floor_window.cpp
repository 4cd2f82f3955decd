// The floor the game's start-up is measured against: a bare SDL2 window that
// rasterises six tile pictures into one atlas texture and draws 150 quads of
// it, again only when the window asks (on demand). It writes the same
// "phase" lines as the game's --stats (window, first_frame), so
// scripts/bench-start compares the two in one run.
//   bench_floor_window [--stats FILE]    (or QUILLABY_STATS=FILE)
#include "platform/engine/StatsLog.h"
#include "platform/resources/AssetRoot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace
{

using Quillaby::Platform::StatsLog;

// Times a bare SDL start-up: main opens the statistics log, creates the window and renderer,
// builds the atlas once, then draws from it until the quit event. MakeAtlas and Draw share these
// constants: picture i fills the square that starts at x = i * Cell, so both compute its place
// without a table. Phases are logged right after the step they name, so rasterising the pictures
// and presenting the first frame both fall between "window" and "first_frame".
constexpr int Width = 720;
constexpr int Height = 1280;
constexpr int Cell = 80;
constexpr int Pictures = 6;
constexpr int Quads = 150;

SDL_Texture* MakeAtlas(SDL_Renderer* renderer)
{
    SDL_Surface* atlas =
        SDL_CreateRGBSurfaceWithFormat(0, Cell * Pictures, Cell, 32, SDL_PIXELFORMAT_RGBA32);
    const auto art = Quillaby::Platform::DefaultAssetRoot() / "art";
    for (int i = 0; i < Pictures; ++i)
    {
        const std::string path = (art / ("tile_color" + std::to_string(i + 1) + ".svg")).string();
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, Cell, Cell) : nullptr;
        // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not a
        // picture came back.
        if (file)
            SDL_RWclose(file);
        if (!picture)
        {
            // A picture that fails leaves its cell transparent, and the others are still loaded.
            std::fprintf(stderr, "floor: cannot rasterise %s\n", path.c_str());
            continue;
        }
        SDL_Rect target{i * Cell, 0, Cell, Cell};
        // Copies colour and alpha as they are instead of blending the picture's soft edges into
        // the empty atlas.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture, nullptr, atlas, &target);
        SDL_FreeSurface(picture);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, atlas);
    SDL_FreeSurface(atlas);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void Draw(SDL_Renderer* renderer, SDL_Texture* atlas)
{
    SDL_SetRenderDrawColor(renderer, 0x36, 0x27, 0x88, 0xFF);
    SDL_RenderClear(renderer);
    const int columns = Width / Cell;
    for (int i = 0; i < Quads; ++i)
    {
        const SDL_Rect source{(i % Pictures) * Cell, 0, Cell, Cell};
        // Nine columns (720 / 80), with rows two thirds of a cell apart: row 1 starts at 80 * 2 /
        // 3 = 53 and row 2 at 106, so each row overlaps the one above.
        const SDL_Rect target{(i % columns) * Cell, (i / columns) * Cell * 2 / 3, Cell, Cell};
        SDL_RenderCopy(renderer, atlas, &source, &target);
    }
    SDL_RenderPresent(renderer);
}

std::unique_ptr<StatsLog> OpenStats(int argc, char** argv)
{
    // The command line wins over the environment; with neither, the result is null and main logs
    // no phases.
    const char* path = std::getenv("QUILLABY_STATS");
    if (argc == 3 && std::string_view(argv[1]) == "--stats")
        path = argv[2];
    return path ? StatsLog::Open(path) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const auto stats = OpenStats(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Stays null when the window failed, so one check covers both failures.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer)
    {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    if (stats)
        stats->Phase("window");
    SDL_Texture* atlas = MakeAtlas(renderer);
    Draw(renderer, atlas);
    if (stats)
        stats->Phase("first_frame");
    SDL_Event event;
    // Blocks while nothing happens, so an idle window draws no frames.
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT)
    {
        if (event.type == SDL_WINDOWEVENT)
            Draw(renderer, atlas);
    }
    // The texture belongs to the renderer and must go before it.
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
