#pragma once

#include "platform/scene/ObjectRef.h"

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby
{

// The ring around the button the keyboard has the focus on: four bars just
// outside the button's edges, children of the button, so it moves, scales
// and goes with it. The pointer passes through it.
class FocusRing
{
public:
    static constexpr const char* ObjectName = "FocusRing";

    // Moves the ring onto `button` (or takes it away when null).
    void Show(Platform::GameObject* button);
    Platform::GameObject* Shown() const { return ring.Get(); }

private:
    Platform::ObjectRef ring;
};

} // namespace Quillaby
