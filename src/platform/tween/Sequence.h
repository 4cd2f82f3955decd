#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace Quillaby::Platform
{

// Tweens, waits and callbacks on one timeline. Append places an item at the
// end of the timeline, Join at the start of the last appended item (so they
// run together). Its OnComplete runs after its last item. Appended tweens are
// driven by the sequence; their own delays and OnComplete still apply.
class Sequence : public Tween
{
public:
    explicit Sequence(ObjectRef target) : Tween(std::move(target)) {}

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(SmallFunction<void()> callback);

    float Duration() const override { return end; }

protected:
    void Reset(ObjectRef newTarget) override;
    void Apply(float time, float eased) override;

private:
    struct Item
    {
        float Start = 0.0f;
        Tween* Child = nullptr;
        SmallFunction<void()> Callback;
        bool Done = false;
    };

    void Place(Tween& tween, float start);

    std::vector<Item> items;
    float lastStart = 0.0f;
    float end = 0.0f;
};

} // namespace Quillaby::Platform
