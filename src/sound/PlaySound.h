#pragma once

#include "platform/scene/Behaviour.h"

#include <string_view>

namespace Quillaby
{

// Sound calls for buttons and animations wired in the scene assets.
class PlaySound : public Platform::Behaviour
{
public:
    void Play(std::string_view soundName);
    void Stop(std::string_view soundName);
};

} // namespace Quillaby
