#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// Sets the frame rate the game aims at while something moves.
class SetFps : public Platform::Behaviour
{
public:
    int Fps = 60;

protected:
    void Start() override;
};

} // namespace Quillaby
