#pragma once

#include "platform/gui/ITextRasterizer.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Quillaby::Platform::Gui
{

// SDL_ttf with DejaVu Sans (regular and bold) located through fontconfig
// when it first draws, so a game that draws no text never looks. Without
// the font it answers empty images after one message on stderr.
class TtfTextRasterizer final : public ITextRasterizer
{
public:
    struct FontFiles
    {
        std::string Regular;
        std::string Bold;
    };
    // Asks fontconfig, which first reads its whole configuration: slow enough
    // that a game asks on a thread of its own while its window opens.
    static FontFiles FindFontFiles();

    TtfTextRasterizer() : TtfTextRasterizer(FindFontFiles) {}
    // `find` answers the font files when they are first needed (a game
    // passes the answer of a thread that asked ahead).
    explicit TtfTextRasterizer(std::function<FontFiles()> find);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    bool HasFont();
    Render::Image Rasterize(const TextRequest& request) override;

private:
    // Whether the fonts can draw, finding them on the first call.
    bool Ready();
    TTF_Font* Font(int pixelSize, bool bold, int outline);

    std::function<FontFiles()> find;
    std::string regularPath;
    std::string boldPath;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    bool ready = false;
};

} // namespace Quillaby::Platform::Gui
