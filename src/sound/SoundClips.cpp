/*
 * Turns the effect table, the raised steps of one effect and the music into bank declarations,
 * each pairing a length with a recipe to run later. SoundEffectClipNames walks the same table and
 * step names, so a change to what is declared belongs in both functions.
 */
#include "sound/SoundClips.h"

#include "platform/audio/SynthBuffer.h"
#include "sound/ConnectPitch.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Quillaby
{

using Platform::Audio::SynthBuffer;

namespace
{

// The name must be in the table. The reference stays good for the whole run, as the table is
// static.
const SoundEffect& EffectNamed(std::string_view name)
{
    const auto found =
        std::find_if(SoundEffects.begin(), SoundEffects.end(),
                     [name](const SoundEffect& effect) { return effect.Name == name; });
    assert(found != SoundEffects.end() && "an effect of the table");
    return *found;
}

} // namespace

void RegisterSoundClips(Platform::Audio::AudioBank& bank)
{
    for (const SoundEffect& effect : SoundEffects)
        bank.Declare(std::string(effect.Name), SynthBuffer::LengthFor(effect.Seconds),
                     [&effect] { return effect.Make(); });
    // Names[0] is the table's own entry, declared above, so the steps start at 1.
    const SoundEffect& connect = EffectNamed(ConnectPitch::Names[0]);
    for (int step = 1; step <= ConnectPitch::TopStep; ++step)
    {
        const std::string_view name = ConnectPitch::Names[std::size_t(step)];
        // The name and step are copied because both end with the loop turn.
        bank.Declare(std::string(name), SynthBuffer::LengthFor(connect.Seconds),
                     [&connect, name, step] { return connect.MakeTransposed(name, step); });
    }
    bank.Declare(std::string(MusicClipName), SynthBuffer::LengthFor(MusicSeconds), MakeMusic);
}

std::vector<std::string_view> SoundEffectClipNames()
{
    std::vector<std::string_view> names;
    for (const SoundEffect& effect : SoundEffects)
        names.push_back(effect.Name);
    names.insert(names.end(), ConnectPitch::Names.begin() + 1, ConnectPitch::Names.end());
    return names;
}

} // namespace Quillaby
