#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// A popup grows into place and fades in over its first moments on screen; it
// starts small in the very frame it is made, so it never flashes at full size.
class PopupScaleIn : public Platform::Behaviour
{
public:
    static constexpr float StartScale = 0.7f;
    static constexpr float Seconds = 0.2f;

protected:
    void Awake() override;
};

} // namespace Quillaby
