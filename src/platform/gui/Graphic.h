#pragma once

#include "platform/render/Color.h"
#include "platform/render/IFadeable.h"
#include "platform/scene/Behaviour.h"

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

protected:
    Render::Color DrawnColor(float inheritedAlpha) const;
};

} // namespace Quillaby::Platform::Gui
