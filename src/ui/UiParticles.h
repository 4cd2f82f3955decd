#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Render
{
struct Sprite;
}

namespace Quillaby
{

// A burst of small pictures drawn on the canvas (over popups, which world
// particles would lie under): each flies out from the object's centre,
// shrinks and fades, and is gone after Seconds.
class UiParticles : public Platform::Behaviour
{
public:
    const Platform::Render::Sprite* Sprite = nullptr;
    int Count = 12;
    float Size = 70;
    // How far the pictures fly, in canvas units.
    float MinDistance = 150;
    float MaxDistance = 320;
    float Seconds = 0.7f;

    void Play();
    // Pictures of the last burst still flying.
    int Flying() const;
};

} // namespace Quillaby
