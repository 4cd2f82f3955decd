#pragma once

#include "platform/gui/IDragHandler.h"
#include "platform/gui/IPointerHandler.h"
#include "platform/gui/UiEvent.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{

class RectTransform;

// A horizontal value between MinValue and MaxValue, set by pressing or
// dragging along the object's rectangle. Fill (stretched from the left) and
// Handle (centred on the value) follow it when set. WholeNumbers snaps to
// integers: 0..1 then works as a two-position switch.
class Slider : public Behaviour, public IPointerHandler, public IDragHandler
{
public:
    bool Interactable = true;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    RectTransform* Fill = nullptr;
    RectTransform* Handle = nullptr;
    UiEvent<float> OnValueChanged;

    float Value() const { return value; }
    float NormalizedValue() const;
    // Runs OnValueChanged when the (clamped, snapped) value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { static_cast<void>(event); }

private:
    float Constrained(float raw) const;
    void SetFromPointer(const PointerEvent& event);
    void UpdateVisuals();

    float value = 0;
};

} // namespace Quillaby::Platform::Gui
