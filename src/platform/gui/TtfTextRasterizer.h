#pragma once

#include "platform/gui/ITextRasterizer.h"

#include <functional>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // Draws them on a thread; until Rasterize or the next DrawAhead takes
    // them, nothing else here runs, so SDL_ttf is only ever used by one thread.
    void DrawAhead(std::vector<TextRequest> requests) override;

private:
    struct Drawn
    {
        TextRequest Request;
        Render::Image Image;
    };

    // Whether the fonts can draw, finding them on the first call.
    bool Ready();
    Render::Image Draw(const TextRequest& request);
    // Waits for the text drawn ahead, if any.
    void TakeAhead();
    TTF_Font* Font(int pixelSize, bool bold, int outline);

    std::function<FontFiles()> find;
    std::future<std::vector<Drawn>> ahead;
    std::vector<Drawn> drawn;
    std::string regularPath;
    std::string boldPath;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    bool ready = false;
};

} // namespace Quillaby::Platform::Gui
