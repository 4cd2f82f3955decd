#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform::Audio
{

// Every clip of the game by its exact, case-sensitive name. Clips keep their
// address for the bank's life, so sources and backends may point at them; the
// bank must outlive every audio backend that played from it.
class AudioBank
{
public:
    // Keeps the first clip of a name: returns false and drops a second one.
    bool Add(AudioClip clip);
    const AudioClip* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::size_t Size() const { return clips.size(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips;
};

} // namespace Quillaby::Platform::Audio
