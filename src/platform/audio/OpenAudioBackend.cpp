/*
 * Tries the real mixer first and falls back to the null backend, so the caller gets a usable
 * object on both paths.
 */
#include "platform/audio/OpenAudioBackend.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"

#include <cstdio>
#include <string>

namespace Quillaby::Platform::Audio
{

std::unique_ptr<IAudioBackend> OpenAudioBackend(bool silent, int channelCount)
{
    // Silence that was asked for returns before SDL is touched and prints nothing.
    if (silent)
        return std::make_unique<NullAudioBackend>(channelCount);
    std::string error;
    if (auto mixer = SdlMixerBackend::Open(channelCount, error))
        return mixer;
    std::fprintf(stderr, "quillaby: no audio device (%s); running silent\n", error.c_str());
    return std::make_unique<NullAudioBackend>(channelCount);
}

} // namespace Quillaby::Platform::Audio
