#pragma once

#include "platform/gui/ITextRasterizer.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Quillaby::Platform::Gui
{

// SDL_ttf with DejaVu Sans (regular and bold) located through fontconfig.
// Without the font it answers empty images after one message on stderr.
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

    TtfTextRasterizer() : TtfTextRasterizer(FindFontFiles()) {}
    explicit TtfTextRasterizer(FontFiles files);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    bool HasFont() const { return !regularPath.empty() && !boldPath.empty(); }
    Render::Image Rasterize(const TextRequest& request) override;

private:
    TTF_Font* Font(int pixelSize, bool bold, int outline);

    std::string regularPath;
    std::string boldPath;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    bool ready = false;
};

} // namespace Quillaby::Platform::Gui
