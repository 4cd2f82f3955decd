#pragma once

#include "platform/audio/IAudioBackend.h"

#include <memory>

namespace Quillaby::Platform::Audio
{

// The SDL_mixer backend, or, when no audio device opens (a server, a
// container) or silent is asked for, the null backend after one line on
// stderr. Never fails.
std::unique_ptr<IAudioBackend> OpenAudioBackend(bool silent = false, int channelCount = 32);

} // namespace Quillaby::Platform::Audio
