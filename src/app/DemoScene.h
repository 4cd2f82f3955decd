#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform
{
class Scene;
namespace Anim
{
class Animator;
class ParticleSystem;
} // namespace Anim
namespace Render
{
class SpriteAtlas;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// A small scene that uses every drawing element (tiles, a stretched and
// turned selection line, an animated tile, a particle burst, text, a button,
// a slider and a scroll view): a visual test of the platform. The tile pops
// and the burst plays during the first seconds and again on each press of
// the button; in between the scene is still, so an idle window can be measured.
class DemoScene : public Platform::Behaviour
{
public:
    static constexpr const char* Name = "Demo";

    // Builds the scene into `scene` (the scene builder registered as Name).
    static void Build(Platform::Scene& scene);

protected:
    void Update(float deltaTime) override;

private:
    void BuildWorld(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
    void BuildGui(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
    void PlayEffects();

    Platform::Anim::Animator* poppingTile = nullptr;
    Platform::Anim::ParticleSystem* burst = nullptr;
    float untilEffects = 0.2f;
    int effectsLeft = 2;
};

} // namespace Quillaby
