#include "platform/audio/AudioBank.h"

namespace Quillaby::Platform::Audio
{

bool AudioBank::Add(AudioClip clip)
{
    std::string name = clip.Name;
    return clips.try_emplace(std::move(name), std::move(clip)).second;
}

const AudioClip* AudioBank::Find(std::string_view name) const
{
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<std::string> AudioBank::Names() const
{
    std::vector<std::string> names;
    names.reserve(clips.size());
    for (const auto& [name, clip] : clips)
        names.push_back(name);
    return names;
}

} // namespace Quillaby::Platform::Audio
