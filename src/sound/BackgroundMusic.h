#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// The music object, with an AudioSource that loops the track on its own (set
// in its template). It survives scene changes, and starts muted when
// "music_enabled" is stored as 0.
class BackgroundMusic : public Platform::Behaviour
{
protected:
    void Awake() override;
};

} // namespace Quillaby
