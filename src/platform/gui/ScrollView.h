#pragma once

#include "platform/gui/IDragHandler.h"
#include "platform/gui/IScrollHandler.h"
#include "platform/gui/ScrollMotion.h"
#include "platform/scene/Behaviour.h"

#include <optional>

namespace Quillaby::Platform::Gui
{

class RectTransform;

// A vertical scroll view on the viewport object (which also needs a RectMask
// and a graphic to catch drags; CreateScrollView makes all of it). Content is a
// child anchored to the viewport's top with its pivot at the top, taller than
// the viewport; its AnchoredPosition.Y is the scroll offset (0 shows its top).
// The content keeps to the finger from the press on (the drag threshold is
// not lost). Setting the offset from outside is picked up. Vertical false stops
// scrolling by drag and wheel.
class ScrollView : public Behaviour, public IDragHandler, public IScrollHandler
{
public:
    RectTransform* Content = nullptr;
    bool Vertical = true;
    ScrollMotion Motion;

    // 1 shows the top of the content, 0 its bottom. Set before the first layout
    // pass, it applies once the sizes are known.
    float NormalizedPosition();
    void SetNormalizedPosition(float normalized);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float wheelSteps) override;

protected:
    void Update(float deltaTime) override;

private:
    // Takes in the current sizes and any offset set from outside.
    void Sync();
    void WriteOffset();

    std::optional<float> pendingNormalized;
    float dragOriginY = 0;
    float writtenOffset = 0;
};

} // namespace Quillaby::Platform::Gui
