/*
 * Bobs the avatar on a cosine of accumulated game time, applied in coarse steps.
 * StartFloatingAnimation fixes the rest height, and Update then gathers frame time until a step is
 * due.
 */
#include "meta/LevelAvatar.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

#include <cmath>
#include <numbers>

namespace Quillaby
{

void LevelAvatar::StartFloatingAnimation()
{
    restY = GetGameObject().GetTransform().LocalPosition.Y;
    runningTime = 0;
    sinceStep = 0;
    floating = true;
}

float LevelAvatar::Lift() const
{
    // Starts at 0 without a jump and never dips below rest: a runningTime of pi gives the full 14.
    return floating ? BobHeight * 0.5f * (1.0f - std::cos(runningTime)) : 0.0f;
}

void LevelAvatar::Update(float deltaTime)
{
    if (!floating)
        return;
    constexpr float StepSeconds = 1.0f / float(AmbientFps);
    sinceStep += deltaTime;
    if (sinceStep >= StepSeconds)
    {
        // Wrapping at one full turn keeps the float precise.
        runningTime =
            std::fmod(runningTime + BobSpeed * sinceStep, 2.0f * std::numbers::pi_v<float>);
        sinceStep = 0;
        GetGameObject().GetTransform().LocalPosition.Y = restY + Lift();
    }
    if (auto* engine = GetServices().Find<Platform::Engine>())
        engine->WakeWithin(StepSeconds - sinceStep);
}

} // namespace Quillaby
