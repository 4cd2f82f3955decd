#pragma once

#include "platform/gui/TextRequest.h"
#include "platform/render/Color.h"
#include "platform/render/IFadeable.h"
#include "platform/scene/Behaviour.h"

#include <optional>

namespace Quillaby::Platform::Gui
{

struct UiPaint;

// Something drawn on a canvas. Disabling the behaviour hides it (and stops it
// taking the pointer); Opacity multiplies Tint's alpha and is what fades use.
// RaycastTarget false lets the pointer pass through to what lies below.
class Graphic : public Behaviour, public Render::IFadeable
{
public:
    Render::Color Tint = Render::Color::White();
    float Opacity = 1;
    bool RaycastTarget = true;

    float GetOpacity() const override { return Opacity; }
    void SetOpacity(float value) override { Opacity = value; }

    virtual void Paint(const UiPaint& paint) = 0;
    // The text Paint would have to rasterise now, if any.
    virtual std::optional<TextRequest> TextToRasterise(const UiPaint& paint) const
    {
        (void)paint;
        return std::nullopt;
    }

protected:
    Render::Color DrawnColor(float inheritedAlpha) const;
};

} // namespace Quillaby::Platform::Gui
