/*
 * Builds the prefabs for the particle effects of tiles, slots, blockers and collectibles, and the
 * one that plays sounds. Burst fills in common settings, a public function adjusts them, and
 * BuildEffect turns them into a particle system, a component that starts it on enable and a timer
 * for the return to the pool. The colour tile effect adds a child object that shows the tile's own
 * picture popping.
 */
#include "app/ArtPalette.h"
#include "app/BurstOnEnable.h"
#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "app/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pools/AutoKillPooled.h"
#include "sound/SoundFx.h"

#include <string>

namespace Quillaby::Templates
{

using Platform::GameObject;
using Platform::Anim::ParticleSettings;
using Platform::Render::Color;
using Platform::Render::Sprite;
using Platform::Render::SpriteRenderer;

namespace
{

// Longer than any burst lives, so the effect is back in its pool only once
// its last particle is gone.
constexpr float EffectLifetime = 1.2f;
constexpr float PopSeconds = 0.2f;
constexpr float PopGrowth = 0.4f;

// The shared starting point; callers override fields on the returned copy. Its longest particle
// life of 0.8 seconds leaves 0.4 to spare before EffectLifetime, so a caller that raises
// MaxLifetime must stay below 1.2.
ParticleSettings Burst(SpriteAtlas& atlas, const char* art, Color tint)
{
    ParticleSettings settings;
    settings.Sprite = TemplateArt::Find(atlas, art);
    settings.Tint = tint;
    settings.Count = 14;
    settings.MinSpeed = 1.5f;
    settings.MaxSpeed = 3.8f;
    settings.Gravity = -7.0f;
    settings.MinLifetime = 0.45f;
    settings.MaxLifetime = 0.8f;
    settings.StartSize = 1.4f;
    settings.EndSize = 0.25f;
    settings.SortingOrder = SortingOrders::Particles;
    return settings;
}

void BuildEffect(GameObject& root, const ParticleSettings& settings)
{
    root.AddComponent<Platform::Anim::ParticleSystem>().Settings = settings;
    root.AddComponent<BurstOnEnable>();
    root.AddComponent<AutoKillPooled>().Delay = EffectLifetime;
}

Prefab Effect(std::string name, const ParticleSettings& settings)
{
    // Captures the settings by value, because the callers pass a local that is gone by the time
    // the prefab is built.
    return {std::move(name), [settings](GameObject& root) { BuildEffect(root, settings); }};
}

const char* BlockerParticleArt(BlockerType type)
{
    switch (type)
    {
    case BlockerType::Grass:
        return "particle_leaf";
    case BlockerType::Stone:
        return "particle_chip_stone";
    case BlockerType::Wood:
        return "particle_splinter_wood";
    }
    return "particle_leaf";
}

} // namespace

// The cleared tile's picture swells and fades as its sparks fly.
Platform::Anim::AnimationClip PopClip()
{
    return {PopSeconds,
            [](const Platform::Anim::AnimationPose&, float t)
            {
                // Growth starts fast and eases out while the fade starts slowly: at t = 0.5 the
                // scale is 1.3 and the opacity 0.75, and at t = 1 they reach 1.4 and 0.
                const float grow = 1.0f + PopGrowth * (1.0f - (1.0f - t) * (1.0f - t));
                return Platform::Anim::AnimationPose{{grow, grow}, 1.0f - t * t};
            },
            {}};
}

Prefab ColorTileParticles(ColorTileType type, SpriteAtlas& atlas)
{
    const ParticleSettings sparks = Burst(atlas, "particle_spark", ArtPalette::ColorTile(type));
    const Sprite* tile = TemplateArt::Find(atlas, "tile_color" + std::to_string(int(type) + 1));
    return {"ColorTileParticles" + std::to_string(int(type) + 1), [sparks, tile](GameObject& root)
            {
                BuildEffect(root, sparks);
                GameObject& pop = root.GetScene().CreateObject("Pop", &root);
                // One step below the sparks, so they fly in front of the picture, yet still above
                // the selection line.
                pop.AddComponent<SpriteRenderer>(tile, SortingOrders::Particles - 1);
                auto& animator = pop.AddComponent<Platform::Anim::Animator>();
                // The clip is registered under the trigger name that BurstOnEnable declares, so
                // both sides share one constant.
                animator.AddClip(std::string(BurstOnEnable::PopTrigger), PopClip());
                // Relies on BuildEffect having added BurstOnEnable above, as the result is not
                // checked for null.
                root.GetComponent<BurstOnEnable>()->Pop = &animator;
            }};
}

Prefab SlotParticles(SlotType type, SpriteAtlas& atlas)
{
    const bool jelly = type == SlotType::Jelly;
    ParticleSettings settings =
        Burst(atlas, jelly ? "particle_blob_jelly" : "particle_shard_ice", ArtPalette::Slot(type));
    settings.Count = 10;
    return Effect(jelly ? "JellyParticles" : "IceParticles", settings);
}

Prefab BlockerParticles(BlockerType type, SpriteAtlas& atlas)
{
    ParticleSettings settings = Burst(atlas, BlockerParticleArt(type), ArtPalette::Blocker(type));
    settings.Count = 14;
    // A stronger pull than the common -7, so chips and splinters drop faster than sparks.
    settings.Gravity = -10.0f;
    return Effect(std::string(BlockerParticleArt(type)) + "Particles", settings);
}

Prefab CollectibleParticles(CollectibleType type, SpriteAtlas& atlas)
{
    // Each collectible type gets the same gold stars; the type shows only in the prefab's name,
    // which counts from the raw enum value without adding one.
    ParticleSettings settings = Burst(atlas, "particle_star", ArtPalette::Gold);
    settings.Count = 18;
    settings.MaxSpeed = 4.5f;
    return Effect("CollectibleParticles" + std::to_string(int(type)), settings);
}

Prefab SoundFxPlayer()
{
    return {"SoundFx", [](GameObject& root)
            {
                root.AddComponent<Platform::Audio::AudioSource>();
                root.AddComponent<SoundFx>();
            }};
}

} // namespace Quillaby::Templates
