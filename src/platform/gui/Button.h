#pragma once

#include "platform/gui/IPointerHandler.h"
#include "platform/gui/UiEvent.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{

// A pressable area: a tap that starts and ends on it runs OnClick. OnPress
// reports press-down (true) and its end (false, also when a scroll drag takes
// the press over), so an animated button can play its press. A button that is
// not Interactable still takes the pointer from what lies below, but does nothing.
class Button : public Behaviour, public IPointerHandler
{
public:
    bool Interactable = true;
    UiEvent<> OnClick;
    UiEvent<bool> OnPress;

    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    // Runs OnClick; a subclass may delay or filter it.
    virtual void Click();

private:
    bool pressed = false;
};

} // namespace Quillaby::Platform::Gui
