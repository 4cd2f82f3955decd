#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// Stretches its object's sprite (a gradient) over the main camera's whole
// view, whatever the camera's size (each level zooms it) and the screen's shape.
class CameraBackdrop : public Platform::Behaviour
{
protected:
    void Update(float deltaTime) override;
};

} // namespace Quillaby
