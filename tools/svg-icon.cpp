// Rasterises one SVG into a square PNG with SDL_image's loader, the same one
// the game draws its art with, so the desktop icons match the game.
//
//   svg-icon IN.svg SIZE OUT.png

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>

namespace
{

// This lower limit also keeps 0 out of the valid range, which lets ParseSize return 0 for a bad
// size.
constexpr int MinSize = 8;
constexpr int MaxSize = 2048;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Accepts only a whole decimal number within the limits, and returns 0 for everything else.
int ParseSize(std::string_view text)
{
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Parsing stops at the first character that is not a digit, so "64px" yields 64 with end
    // pointing at the "p". Comparing end with the end of the text refuses such input.
    if (error != std::errc{} || end != text.data() + text.size() || size < MinSize ||
        size > MaxSize)
        return 0;
    return size;
}

int Rasterise(const char* input, int size, const char* output)
{
    SDL_RWops* file = SDL_RWFromFile(input, "rb");
    if (!file)
    {
        std::fprintf(stderr, "svg-icon: cannot read %s: %s\n", input, SDL_GetError());
        return 1;
    }
    SurfacePtr surface{IMG_LoadSizedSVG_RW(file, size, size), SDL_FreeSurface};
    // The loader leaves the stream open, so it is closed here whether or not a surface came back.
    SDL_RWclose(file);
    // A surface of another size counts as a failure, so no PNG is written unless it is exactly
    // size by size.
    if (!surface || surface->w != size || surface->h != size)
    {
        std::fprintf(stderr, "svg-icon: cannot rasterise %s at %d px: %s\n", input, size,
                     SDL_GetError());
        return 1;
    }
    if (IMG_SavePNG(surface.get(), output) != 0)
    {
        std::fprintf(stderr, "svg-icon: cannot write %s: %s\n", output, SDL_GetError());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // argv[2] is read only once the count is known to be right. A wrong count and a bad size both
    // end in the usage message and exit code 2, while file errors give 1.
    const int size = argc == 4 ? ParseSize(argv[2]) : 0;
    if (size == 0)
    {
        std::fprintf(stderr, "usage: svg-icon IN.svg SIZE OUT.png (SIZE %d to %d)\n", MinSize,
                     MaxSize);
        return 2;
    }
    return Rasterise(argv[1], size, argv[3]);
}
