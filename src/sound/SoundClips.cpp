#include "sound/SoundClips.h"

#include "platform/audio/SynthBuffer.h"

#include <string>

namespace Quillaby
{

using Platform::Audio::SynthBuffer;

void RegisterSoundClips(Platform::Audio::AudioBank& bank)
{
    for (const SoundEffect& effect : SoundEffects)
        bank.Declare(std::string(effect.Name), SynthBuffer::LengthFor(effect.Seconds),
                     [&effect] { return effect.Make(); });
    bank.Declare(std::string(MusicClipName), SynthBuffer::LengthFor(MusicSeconds), MakeMusic);
}

} // namespace Quillaby
