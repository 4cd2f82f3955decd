#pragma once

#include "platform/render/IFadeable.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{

// Fades and gates a whole subtree: every graphic below draws with its opacity
// times Alpha; with BlocksPointer false the subtree is invisible to the pointer.
class CanvasGroup : public Behaviour, public Render::IFadeable
{
public:
    float Alpha = 1;
    bool BlocksPointer = true;

    float GetOpacity() const override { return Alpha; }
    void SetOpacity(float value) override { Alpha = value; }
};

} // namespace Quillaby::Platform::Gui
