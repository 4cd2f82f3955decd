#pragma once

#include "platform/audio/AudioClip.h"

#include <vector>

namespace Quillaby
{

// A designer's list of clips; each is played under its own name. The clips
// live in the platform AudioBank.
struct SoundCollection
{
    std::vector<const Platform::Audio::AudioClip*> Sounds;
};

} // namespace Quillaby
