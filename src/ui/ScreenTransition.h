#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillaby
{

// One scene change, set in the scene, for a button or a script to start.
class ScreenTransition : public Platform::Behaviour
{
public:
    std::string Scene = "<Insert scene name>";
    float Duration = 1.0f;
    Platform::Render::Color Color = Platform::Render::Color::Black();

    // False when another scene change is already running.
    bool PerformTransition();
};

} // namespace Quillaby
