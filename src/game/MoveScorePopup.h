#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{
class Canvas;
class Label;
class RectTransform;
} // namespace Quillaby::Platform::Gui

namespace Quillaby
{

// The points a move earns, rising as a "+N" from the end of its chain while
// the move's clears and cascades count, then fading away.
class MoveScorePopup : public Platform::Behaviour
{
public:
    static constexpr float RiseUnits = 90.0f;
    static constexpr float RiseSeconds = 1.0f;
    // How long the number stays after the move's score last grew.
    static constexpr float HoldSeconds = 0.6f;
    static constexpr float FadeSeconds = 0.3f;

    // The label on its own canvas (the object's parent).
    void SetLabel(Platform::Gui::Label* popupLabel);

protected:
    void Update(float deltaTime) override;

private:
    void Begin();
    void Place();

    Platform::Gui::Label* label = nullptr;
    Platform::Gui::RectTransform* placed = nullptr;
    Platform::Gui::Canvas* canvas = nullptr;
    int seenChains = 0;
    int scoreBefore = 0;
    int lastScore = 0;
    int shown = 0;
    float age = 0.0f;
    float sinceGrowth = 0.0f;
    bool active = false;
};

} // namespace Quillaby
