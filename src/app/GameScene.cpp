/*
 * Assembles the play scene in code: each step creates a named object, adds its components and
 * fills their fields. The order follows the data, since the HUD and the controls are handed the
 * game screen and the powerup effect is handed the blast effect. Sprites come from the renderer's
 * atlas and clips from the audio bank, both looked up as scene services, so these must be
 * registered before Build runs. Tile and particle pools get just a prefab here, one pool per kind,
 * in lists whose index is the kind's enumeration value.
 */
#include "app/GameScene.h"

#include "app/CameraBackdrop.h"
#include "app/GameControls.h"
#include "app/GameHud.h"
#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "app/Templates.h"
#include "board/BlastEffect.h"
#include "board/PowerupEffect.h"
#include "core/BlockerType.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/SlotType.h"
#include "game/GameScreen.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "pools/ObjectPool.h"
#include "pools/ParticlePools.h"
#include "pools/TilePools.h"
#include "sound/BackgroundMusic.h"
#include "sound/SoundClips.h"
#include "sound/SoundSystem.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Prefab;
using Platform::Scene;
using Platform::Render::Color;
using Platform::Render::SpriteAtlas;

namespace
{

// The colour types are made by casting 0 to 5, so the enumeration must run without gaps from 0.
// Tiles and particles share the count, which keeps both lists the same length.
constexpr int ColorCount = 6;
constexpr int SoundPlayers = 8;

// Empty: the level's start fills it to what its board can hold (LevelPoolSizes).
ObjectPool* AddPool(GameObject& parent, Prefab prefab)
{
    // The name is read before the prefab is moved into the pool below; the other way round it
    // would come from a moved-from string. The returned pointer owns nothing, as the component
    // belongs to the new object.
    GameObject& object = parent.GetScene().CreateObject(prefab.Name + "Pool", &parent);
    auto& pool = object.AddComponent<ObjectPool>();
    pool.Prefab = std::move(prefab);
    return &pool;
}

// One pool per value of the enumeration, made by `make`.
template <class Enum, class Make>
std::vector<ObjectPool*> PoolsPer(GameObject& parent, int count, Make make)
{
    // Index i holds the pool of Enum(i), so a count of 3 gives pools for the values 0, 1 and 2 and
    // a reader can index by the enumeration value.
    std::vector<ObjectPool*> pools;
    for (int i = 0; i < count; ++i)
        pools.push_back(AddPool(parent, make(Enum(i))));
    return pools;
}

// The Normal slot never has a pool.
template <class Make> std::vector<ObjectPool*> SlotPools(GameObject& parent, Make make)
{
    // The null holds the first place so that Ice stays at index 1 and Jelly at 2; whoever walks
    // the list must expect it.
    return {nullptr, AddPool(parent, make(SlotType::Ice)), AddPool(parent, make(SlotType::Jelly))};
}

SpriteAtlas& AtlasOf(Scene& scene)
{
    return scene.GetServices().Get<Platform::Render::Renderer>().Atlas();
}

// A soft violet evening sky, light at the top: the light board squares stand
// out on it. Made in code, it costs nothing to load.
const Platform::Render::Sprite* BackdropSprite(SpriteAtlas& atlas)
{
    // The name is the key in the atlas. When a later scene is built with the same atlas, the
    // sprite is found here and the gradient is not painted again.
    constexpr const char* Name = "game_backdrop";
    if (const auto* made = atlas.Find(Name))
        return made;
    constexpr int Height = 256;
    const Color top = Color::FromBytes(0x9A, 0x7C, 0xF4);
    const Color bottom = Color::FromBytes(0x36, 0x27, 0x88);
    Platform::Render::Image image = Platform::Render::Image::Filled(4, Height, top);
    for (int y = 0; y < Height; ++y)
    {
        // Dividing by Height - 1 makes the last row reach the bottom colour exactly. Red runs from
        // 154 to 54, so row 51 has t = 0.2 and a red of 134.
        const float t = float(y) / float(Height - 1);
        const Color row{std::lerp(top.R, bottom.R, t), std::lerp(top.G, bottom.G, t),
                        std::lerp(top.B, bottom.B, t), 1.0f};
        for (int x = 0; x < image.Width; ++x)
        {
            std::uint8_t* pixel = image.PixelAt(x, y);
            // Rounding matters: a product that lands just under a whole number, such as 133.9999,
            // would lose one step if it were cut off.
            pixel[0] = std::uint8_t(std::lround(row.R * 255.0f));
            pixel[1] = std::uint8_t(std::lround(row.G * 255.0f));
            pixel[2] = std::uint8_t(std::lround(row.B * 255.0f));
        }
    }
    // Derived from the height, so the ratio between the two stays 10 if the height changes.
    return atlas.AddImage(Name, image, float(Height) / 10.0f);
}

void BuildBackdrop(Scene& scene)
{
    GameObject& backdrop = scene.CreateObject("Backdrop");
    auto& sprite = backdrop.AddComponent<Platform::Render::SpriteRenderer>(
        BackdropSprite(AtlasOf(scene)), SortingOrders::Backdrop);
    // The gradient is painted with full alpha; a backdrop with see-through pixels could not keep
    // this flag.
    sprite.Opaque = true;
    backdrop.AddComponent<CameraBackdrop>();
}

void BuildMusic(Scene& scene, const Platform::Audio::AudioBank& bank)
{
    // Music that is still alive from an earlier scene stays as it is; without this return a second
    // source would play over it.
    if (scene.FindObjectOfType<BackgroundMusic>())
        return;
    GameObject& music = scene.CreateObject("BackgroundMusic");
    auto& source = music.AddComponent<Platform::Audio::AudioSource>();
    source.Clip = bank.Find(MusicClipName);
    source.Loop = true;
    source.PlayOnEnable = true;
    music.AddComponent<BackgroundMusic>();
}

} // namespace

// The configuration must not be null, as it is dereferenced for the controls, and it must outlive
// the scene, since the screen is given the pointer.
void GameScene::Build(Scene& scene, const Settings& settings)
{
    auto& renderer = scene.GetServices().Get<Platform::Render::Renderer>();
    // The same colour as the bottom of the backdrop gradient, so change the two together.
    renderer.SetClearColor(Color::FromBytes(0x36, 0x27, 0x88));
    BuildCamera(scene);
    BuildBackdrop(scene);

    auto& screen = scene.CreateObject(GameScreen::ObjectName).AddComponent<GameScreen>();
    screen.GameConfig = settings.GameConfig;
    screen.LevelNumber = settings.LevelNumber;
    GameHud::Build(scene, AtlasOf(scene), screen);
    GameControls::Build(scene, screen, *settings.GameConfig);
    // Takes just the scene, so the HUD and the controls must both be in it by now.
    GameHud::FitControls(scene);

    BuildTilePools(scene);
    BuildParticlePools(scene);
    BuildSound(scene);
}

void GameScene::BuildCamera(Scene& scene)
{
    scene.CreateObject("Main Camera").AddComponent<Platform::Render::Camera>();
}

void GameScene::BuildTilePools(Scene& scene)
{
    SpriteAtlas& atlas = AtlasOf(scene);
    GameObject& root = scene.CreateObject("TilePools");
    auto& pools = root.AddComponent<TilePools>();
    // The lambdas run inside this call, while the pools are being filled, so capturing the atlas
    // by reference is enough.
    pools.SetColorTilePools(PoolsPer<ColorTileType>(root, ColorCount,
                                                    [&atlas](ColorTileType type)
                                                    { return Templates::ColorTile(type, atlas); }));
    pools.SetSlotPools(
        SlotPools(root, [&atlas](SlotType type) { return Templates::Slot(type, atlas); }));
    // The 3 covers the values 0 to 2. A new blocker or collectible type needs a higher count here
    // and in BuildParticlePools.
    pools.SetBlockerPools(PoolsPer<BlockerType>(
        root, 3, [&atlas](BlockerType type) { return Templates::Blocker(type, atlas); }));
    pools.SetCollectiblePools(PoolsPer<CollectibleType>(
        root, 3, [&atlas](CollectibleType type) { return Templates::Collectible(type, atlas); }));
    pools.SetBackgroundTilePools(AddPool(root, Templates::BackgroundSquare(false, atlas)),
                                 AddPool(root, Templates::BackgroundSquare(true, atlas)));
}

void GameScene::BuildParticlePools(Scene& scene)
{
    SpriteAtlas& atlas = AtlasOf(scene);
    GameObject& root = scene.CreateObject("ParticlePools");
    auto& pools = root.AddComponent<ParticlePools>();
    // The lists mirror those of BuildTilePools, so one enumeration value picks both a tile's pool
    // and its particles.
    pools.SetColorTilePools(PoolsPer<ColorTileType>(
        root, ColorCount,
        [&atlas](ColorTileType type) { return Templates::ColorTileParticles(type, atlas); }));
    pools.SetSlotPools(
        SlotPools(root, [&atlas](SlotType type) { return Templates::SlotParticles(type, atlas); }));
    pools.SetBlockerPools(PoolsPer<BlockerType>(
        root, 3, [&atlas](BlockerType type) { return Templates::BlockerParticles(type, atlas); }));
    pools.SetCollectiblePools(PoolsPer<CollectibleType>(
        root, 3,
        [&atlas](CollectibleType type) { return Templates::CollectibleParticles(type, atlas); }));
    auto& blast = scene.CreateObject("BlastEffect").AddComponent<BlastEffect>();
    blast.SweepSprite = TemplateArt::Find(atlas, "blast_sweep");
    blast.FlashSprite = TemplateArt::Find(atlas, "booster_decoration");
    blast.SortingOrder = SortingOrders::Particles + 1;
    auto& powerups = scene.CreateObject("PowerupEffect").AddComponent<PowerupEffect>();
    powerups.HammerSprite = TemplateArt::Find(atlas, "powerup_hammer");
    powerups.BombSprite = TemplateArt::Find(atlas, "powerup_bomb");
    powerups.SparkSprite = TemplateArt::Find(atlas, "particle_spark");
    // The powerup effect holds a pointer to the blast effect, which is why the blast is created
    // first.
    powerups.Blast = &blast;
    // Two above the blast's order, which is itself one above the ordinary particles.
    powerups.SortingOrder = SortingOrders::Particles + 3;
}

void GameScene::BuildSound(Scene& scene)
{
    const auto& bank = scene.GetServices().Get<Platform::Audio::AudioBank>();
    GameObject& object = scene.CreateObject("SoundSystem");
    auto& players = object.AddComponent<ObjectPool>();
    players.Prefab = Templates::SoundFxPlayer();
    // Unlike the pools from AddPool, this one is given its size here, because it does not depend
    // on the level's board.
    players.InitialSize = SoundPlayers;
    auto& sound = object.AddComponent<SoundSystem>();
    SoundCollection effects;
    for (const std::string_view name : SoundEffectClipNames())
    {
        // A name the bank does not know is skipped, so the collection never holds a null clip.
        if (const auto* clip = bank.Find(name))
            effects.Sounds.push_back(clip);
    }
    sound.Collections.push_back(std::move(effects));
    BuildMusic(scene, bank);
}

} // namespace Quillaby
