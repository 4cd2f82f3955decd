#pragma once

#include "platform/gui/Graphic.h"
#include "platform/gui/TextRequest.h"
#include "platform/gui/UiRect.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <string>

namespace Quillaby::Platform::Render
{
class IRenderBackend;
}

namespace Quillaby::Platform::Gui
{

// A line (or, with Wrap, a block) of text in the object's rectangle: aligned
// left, centre or right and centred vertically. FontSize and EffectSize are in
// canvas units. Text too large for the
// rectangle shrinks, down to MinFontScale of its size, then breaks into lines
// where the rectangle is tall enough for them. The text picture is rasterised at the screen's pixel
// size and made again only when the text, size, weight, effect or canvas scale change; Tint and
// Opacity are applied when drawing, so fades cost nothing.
class Label : public Graphic
{
public:
    float FontSize = 48;
    bool Bold = true;
    bool Wrap = false;
    TextAlignment Alignment = TextAlignment::Center;
    TextEffect Effect = TextEffect::Outline;
    float EffectSize = 3;
    float MinFontScale = 0.6f;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Where the text was drawn last, in screen pixels; empty before it is.
    const UiRect& DrawnRect() const { return drawnRect; }
    // The font's pixel size of the text picture drawn last (after any
    // shrinking to fit), before the object's own scale; 0 before it is.
    int DrawnPixelSize() const { return drawnPixelSize; }
    // How many times the text picture was rasterised.
    int RenderCount() const { return renderCount; }
    void Paint(const UiPaint& paint) override;
    std::optional<TextRequest> TextToRasterise(const UiPaint& paint) const override;

protected:
    void OnDestroy() override;

private:
    TextRequest Request(const UiPaint& paint) const;
    void Refresh(const UiPaint& paint);
    Render::Image Fitted(const UiPaint& paint, TextRequest request);
    Render::Image Rasterize(const UiPaint& paint, const TextRequest& request);

    std::string text;
    TextRequest rendered;
    Render::IRenderBackend* textureOwner = nullptr;
    Render::TextureId texture;
    Vector2 textureSize;
    int drawnPixelSize = 0;
    UiRect drawnRect;
    int renderCount = 0;
};

} // namespace Quillaby::Platform::Gui
