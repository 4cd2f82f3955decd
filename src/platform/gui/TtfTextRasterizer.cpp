/*
 * Turns text requests into images with SDL_ttf, white glyphs composited over a black copy of
 * themselves where an effect is asked for. Rasterize hands out a picture that DrawAhead's task
 * already made, or draws it on the spot; both ways end in Draw. Font files are looked for once, on
 * first need, and opened fonts stay cached until the destructor. The task uses that cache without
 * a lock, so DrawAhead, Rasterize and the destructor first wait for it through TakeAhead.
 */
#include "platform/gui/TtfTextRasterizer.h"

#include "platform/util/Threads.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace Quillaby::Platform::Gui
{
namespace
{

#ifndef __EMSCRIPTEN__
std::string FindFontFile(FcConfig* config, const char* pattern)
{
    std::string path;
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!query)
        return path;
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, query, &result))
    {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
    return path;
}
#endif

// The caller frees the surface; null means that rendering or conversion failed.
SDL_Surface* RenderWhite(TTF_Font* font, const TextRequest& request)
{
    SDL_Color colour{255, 255, 255, 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, request.Text.c_str(), colour,
                                                        Uint32(std::max(0, request.WrapPixels)));
    if (!drawn)
        return nullptr;
    // RGBA32 fixes the bytes as red, green, blue, alpha on any machine, which Composite relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}

// Draws `surface` over `image` at (x, y), scaling its colour by `shade` (0 black, 1 as is).
void Composite(Render::Image& image, SDL_Surface* surface, int x, int y, float shade)
{
    for (int row = 0; row < surface->h; ++row)
    {
        const auto* source = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch;
        for (int column = 0; column < surface->w; ++column)
        {
            int tx = x + column;
            int ty = y + row;
            if (tx < 0 || ty < 0 || tx >= image.Width || ty >= image.Height)
                continue;
            const Uint8* s = source + column * 4;
            // Most of a line of text is clear, and over it nothing changes.
            if (s[3] == 0)
                continue;
            std::uint8_t* d = image.PixelAt(tx, ty);
            // A white pixel of alpha 128 over a clear one gives colour 128 and alpha 128: the
            // stored colour is already multiplied by its alpha.
            float a = s[3] / 255.0f;
            float keep = 1 - a;
            for (int c = 0; c < 3; ++c)
                d[c] = std::uint8_t(s[c] * shade * a + d[c] * keep + 0.5f);
            d[3] = std::uint8_t(std::min(255.0f, s[3] + d[3] * keep + 0.5f));
        }
    }
}

} // namespace

TtfTextRasterizer::FontFiles TtfTextRasterizer::FindFontFiles()
{
#ifdef __EMSCRIPTEN__
    // The browser has no fontconfig; the web build packs the fonts at this path.
    return {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"};
#else
    FontFiles files;
    // A configuration of our own, freed at once: the shared default one is never released.
    if (FcConfig* config = FcInitLoadConfigAndFonts())
    {
        files.Regular = FindFontFile(config, "DejaVu Sans");
        files.Bold = FindFontFile(config, "DejaVu Sans:bold");
        FcConfigDestroy(config);
    }
    return files;
#endif
}

TtfTextRasterizer::TtfTextRasterizer(std::function<FontFiles()> find) : find(std::move(find)) {}

// `find` doubles as the mark that the search is still to come: clearing it makes the search and
// its message happen once, and a failure final.
bool TtfTextRasterizer::Ready()
{
    if (!find)
        return ready;
    FontFiles files = find();
    find = nullptr;
    regularPath = std::move(files.Regular);
    boldPath = std::move(files.Bold);
    ready = !regularPath.empty() && !boldPath.empty() && (TTF_WasInit() > 0 || TTF_Init() == 0);
    if (!ready)
        std::fprintf(stderr, "text: DejaVu Sans not found through fontconfig or SDL_ttf failed "
                             "(install fonts-dejavu-core); labels stay empty\n");
    return ready;
}

// Tells only whether both paths are known; SDL_ttf may still have failed to start.
bool TtfTextRasterizer::HasFont()
{
    Ready();
    return !regularPath.empty() && !boldPath.empty();
}

TtfTextRasterizer::~TtfTextRasterizer()
{
    TakeAhead();
    for (auto& [key, font] : fonts)
        TTF_CloseFont(font);
}

TTF_Font* TtfTextRasterizer::Font(int pixelSize, bool bold, int outline)
{
    // Size and weight share a number: 16 gives 32 regular and 33 bold. The outline is a setting of
    // the opened font, so each width gets a font of its own.
    auto key = std::make_pair(pixelSize * 2 + (bold ? 1 : 0), outline);
    auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
    if (font)
        TTF_SetFontOutline(font, outline);
    // A failed open is kept as null too, so it is not tried again.
    fonts[key] = font;
    return font;
}

// get() leaves the future invalid, so a second call does nothing and keeps the pictures still
// unclaimed.
void TtfTextRasterizer::TakeAhead()
{
    if (ahead.valid())
        drawn = ahead.get();
}

void TtfTextRasterizer::DrawAhead(std::vector<TextRequest> requests)
{
    TakeAhead();
    drawn.clear();
    // Finding the fonts here, before the task starts, leaves its own calls of Ready only reading.
    if (!Ready())
        return;
    ahead = std::async(AsyncLaunch(),
                       [this, requests = std::move(requests)]
                       {
                           std::vector<Drawn> made;
                           for (const TextRequest& request : requests)
                               made.push_back({request, Draw(request)});
                           // SDL would keep this thread's error text after it ends.
                           SDL_TLSCleanup();
                           return made;
                       });
}

Render::Image TtfTextRasterizer::Rasterize(const TextRequest& request)
{
    TakeAhead();
    // A picture is handed out once and only for an equal request, wrap and alignment included;
    // asking again draws afresh.
    const auto found = std::find_if(drawn.begin(), drawn.end(),
                                    [&](const Drawn& made) { return made.Request == request; });
    if (found == drawn.end())
        return Draw(request);
    Render::Image image = std::move(found->Image);
    drawn.erase(found);
    return image;
}

Render::Image TtfTextRasterizer::Draw(const TextRequest& request)
{
    if (request.Text.empty() || !Ready())
        return {};
    TTF_Font* font = Font(std::max(1, request.PixelSize), request.Bold, 0);
    if (!font)
        return {};
    // Fonts are shared between requests, so the alignment is set before each rendering.
    TTF_SetFontWrappedAlign(font, int(request.Alignment));
    SDL_Surface* glyphs = RenderWhite(font, request);
    if (!glyphs)
        return {};
    // For glyphs of 100x20 and an edge of 2, an outline makes 104x24 with the text at (2, 2); a
    // shadow makes 102x22 with the text at (0, 0) and its shadow at (2, 2).
    int edge = request.Effect == TextEffect::None ? 0 : std::max(1, request.EffectPixels);
    int pad = request.Effect == TextEffect::Outline ? edge : 0;
    int shift = request.Effect == TextEffect::Shadow ? edge : 0;
    Render::Image image = Render::Image::Filled(
        glyphs->w + 2 * pad + shift, glyphs->h + 2 * pad + shift, Render::Color{0, 0, 0, 0});
    if (request.Effect == TextEffect::Shadow)
        Composite(image, glyphs, shift, shift, 0);
    if (request.Effect == TextEffect::Outline)
    {
        TTF_Font* outlined = Font(std::max(1, request.PixelSize), request.Bold, edge);
        TTF_SetFontWrappedAlign(outlined, int(request.Alignment));
        if (SDL_Surface* rim = outlined ? RenderWhite(outlined, request) : nullptr)
        {
            Composite(image, rim, 0, 0, 0);
            SDL_FreeSurface(rim);
        }
    }
    // Last, so the white glyphs cover the black ones.
    Composite(image, glyphs, pad, pad, 1);
    SDL_FreeSurface(glyphs);
    return image;
}

} // namespace Quillaby::Platform::Gui
