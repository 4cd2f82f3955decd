/*
 * Turns pointer calls into OnPress and OnClick events.
 */
#include "platform/gui/Button.h"

namespace Quillaby::Platform::Gui
{

void Button::OnPointerDown(const PointerEvent&)
{
    if (!Interactable)
        return;
    pressed = true;
    OnPress.Invoke(true);
}

void Button::OnPointerUp(const PointerEvent&)
{
    // Tests `pressed`, not Interactable, so a button disabled mid-press still reports the end.
    if (!pressed)
        return;
    pressed = false;
    OnPress.Invoke(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (Interactable)
        Click();
}

void Button::Click()
{
    OnClick.Invoke();
}

} // namespace Quillaby::Platform::Gui
