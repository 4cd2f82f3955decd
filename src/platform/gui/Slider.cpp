/*
 * Maps a pointer position to a value and the value to anchors. Pointer input passes through
 * SetFromPointer to SetValue, which constrains, redraws and then notifies. Anchor changes only
 * edit Layout, so they show after the next layout pass.
 */
#include "platform/gui/Slider.h"

#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform::Gui
{

float Slider::NormalizedValue() const
{
    return MaxValue == MinValue ? 0 : (value - MinValue) / (MaxValue - MinValue);
}

float Slider::Constrained(float raw) const
{
    // std::clamp needs its bounds in order, so a slider with MinValue above MaxValue, running
    // backwards, works too.
    float clamped = std::clamp(raw, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
    return WholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float newValue)
{
    float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after snapping, so dragging within one whole number runs no callback.
    if (value != before)
        OnValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = Constrained(newValue);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    float fraction = NormalizedValue();
    if (Fill)
    {
        Fill->Layout.AnchorMin = {0, Fill->Layout.AnchorMin.Y};
        Fill->Layout.AnchorMax = {fraction, Fill->Layout.AnchorMax.Y};
    }
    if (Handle)
    {
        Handle->Layout.AnchorMin = {fraction, Handle->Layout.AnchorMin.Y};
        // Equal x anchors move the handle without stretching it.
        Handle->Layout.AnchorMax = {fraction, Handle->Layout.AnchorMax.Y};
    }
}

void Slider::SetFromPointer(const PointerEvent& event)
{
    auto* rect = GetComponent<RectTransform>();
    if (!Interactable || !rect)
        return;
    UiRect area = rect->DrawnRect();
    if (area.Size.X <= 0)
        return;
    // With the area starting at 100 and 200 wide, pointer x 150 gives 0.25, which is 2 on a 0 to 8
    // slider. Beyond the edges the value stays at its limit.
    float fraction = std::clamp((event.Position.X - area.Min.X) / area.Size.X, 0.0f, 1.0f);
    SetValue(MinValue + (MaxValue - MinValue) * fraction);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    SetFromPointer(event);
}

} // namespace Quillaby::Platform::Gui
