#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// Quillaby on the map. Once floating it bobs gently above where it stands.
// The bob follows game time, not frames, so it looks the same at any frame
// rate. It steps only AmbientFps times a second and asks the window loop for
// no more frames than that: each step redraws the whole screen, and a map at
// rest must stay almost free (a few % of a core on a software renderer).
class LevelAvatar : public Platform::Behaviour
{
public:
    // Canvas units of the rise at the top of the bob, above where it stands.
    static constexpr float BobHeight = 14.0f;
    // Radians of the bob per second of game time.
    static constexpr float BobSpeed = 2.0f;
    static constexpr int AmbientFps = 2;

    bool floating = false;
    float runningTime = 0;

    // Starts the bob from the avatar's present place.
    void StartFloatingAnimation();
    // How far the bob has lifted the avatar now.
    float Lift() const;

protected:
    void Update(float deltaTime) override;

private:
    float restY = 0;
    float sinceStep = 0;
};

} // namespace Quillaby
