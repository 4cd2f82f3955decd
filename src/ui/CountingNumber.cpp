/*
 * Animates a label from the number it shows now to a new one. Show either writes the value
 * directly or starts a tween on the label's object, whose steps go through Write.
 */
#include "ui/CountingNumber.h"

#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"

#include <cmath>

namespace Quillaby
{

void CountingNumber::Show(Platform::Gui::Label* shownOn, int value)
{
    // Repeating the current target on the same label lets a running count go on instead of
    // restarting it.
    if (started && value == target && shownOn == label)
        return;
    label = shownOn;
    target = value;
    Platform::GameObject* owner = label ? &label->GetGameObject() : nullptr;
    auto* tweener = owner ? owner->GetServices().Find<Platform::Tweener>() : nullptr;
    // The earlier count has to stop, or two tweens would write the same label.
    if (tweener)
        tweener->Kill(*owner);
    if (!started || !tweener || !owner->ActiveInHierarchy())
    {
        started = true;
        Write(value);
        return;
    }
    // Counted in doubles: a balance near the int limit must not wrap.
    const double from = shown;
    const double span = double(value) - from;
    // Interrupted at 140 with a new value of 50, the span is -90 and progress 0.5 writes 95. The
    // callbacks hold this object, so it must outlive the tween.
    tweener
        ->To(
            *owner, [] { return 0.0f; },
            [this, from, span](float progress)
            { Write(int(std::llround(from + span * double(progress)))); },
            1.0f, CountSeconds)
        .SetEase(Platform::Ease::OutCubic)
        .OnComplete([this, value] { Write(value); });
}

void CountingNumber::Write(int value)
{
    shown = value;
    if (label)
        label->SetText(format(value));
}

} // namespace Quillaby
