/*
 * Lets tests run pieces of the HUD against a null render backend, with no engine and no game loop.
 * The constructor shares one renderer, UI, store, entity world and play through the services that
 * the scene is built over, and loads the art by name. A test may store a colour order, put its
 * objects into the scene and call Frame, which moves everything on by one sixtieth of a second.
 * The members are public, so a test can prepare state and read results directly.
 */
#pragma once

#include "app/GameHud.h"
#include "board/Play.h"
#include "core/LevelData.h"
#include "platform/ecs/World.h"
#include "platform/gui/ITextRasterizer.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/render/Image.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "pools/TilePools.h"

#include <string>
#include <vector>

namespace Quillaby
{

// Text as a block of 10 × 20 pixels per character.
class BlockText final : public Platform::Gui::ITextRasterizer
{
public:
    Platform::Render::Image Rasterize(const Platform::Gui::TextRequest& request) override
    {
        // The width depends on the text's length alone, so layouts can be worked out by hand:
        // "300" becomes 30 × 20 pixels.
        const int width = int(request.Text.size()) * 10;
        // Empty text gives a default image instead of a filled one with no width.
        return width == 0
                   ? Platform::Render::Image{}
                   : Platform::Render::Image::Filled(width, 20, Platform::Render::Color::White());
    }
};

// The HUD of the game screen without the rest of the game: a scene with the
// UI, the game's art, an in-memory store, an entity world for the HUD's
// systems, a play and tile pools that only know the level's colour order.
class HudHarness
{
public:
    // Each name is both the sprite's key in the atlas and the stem of its file: "tick" is loaded
    // from assets/art/tick.svg.
    static constexpr const char* HudArt[] = {"mascot",
                                             "mascot_happy",
                                             "star_lit",
                                             "star_unlit",
                                             "progress_bar_bg",
                                             "progress_bar_fill",
                                             "tick",
                                             "moves_banner",
                                             "tile_color1",
                                             "tile_color2",
                                             "tile_color3",
                                             "tile_color4",
                                             "tile_color5",
                                             "tile_color6",
                                             "bg_light",
                                             "slot_ice",
                                             "slot_jelly",
                                             "blocker_grass",
                                             "blocker_stone",
                                             "blocker_wood",
                                             "collectible_cake",
                                             "collectible_cupcake",
                                             "collectible_donut"};

    HudHarness()
    {
        // The tile pools component already exists here, because its member initialiser runs before
        // this body.
        services.Provide(renderer);
        services.Provide(ui);
        // Registered under the interface type, the one named here, and not under the in-memory
        // class.
        services.Provide<Platform::IPrefs>(prefs);
        services.Provide(world);
        services.Provide(play);
        for (const char* name : HudArt)
            renderer.Atlas().LoadSvg(name, std::string(QUILLABY_SOURCE_DIR) + "/assets/art/" +
                                               name + ".svg");
        // Six null entries, one per tile colour: enough to carry an order, but there is no pool
        // behind them to take a tile from.
        tilePools.SetColorTilePools(std::vector<ObjectPool*>(6, nullptr));
    }

    // Stores the random colour order and fixes it in the tile pools.
    void SetColorOrder(const std::vector<ColorTileType>& colors)
    {
        // For two colours this writes a count of 2, then available_colors_0 and
        // available_colors_1. A shorter order stored later leaves the higher entries of a longer
        // one in place; the count is what shrinks.
        prefs.SetInt(TilePools::NumAvailableColorsKey, int(colors.size()));
        for (std::size_t i = 0; i < colors.size(); ++i)
            prefs.SetInt("available_colors_" + std::to_string(i), int(colors[i]));
        // Comes last, so that the whole order is in the store by the time the pools are set up.
        tilePools.Initialize(LevelData{});
    }

    // Input latch, UI layout, the world's systems, the behaviours, the end of frame.
    void Frame()
    {
        // The latch precedes the UI update, which is handed this frame's input.
        input.BeginFrame();
        ui.Update(input);
        world.Update();
        scene.UpdateBehaviours(1.0f / 60.0f);
        scene.DestroyPending();
    }

    Platform::Render::SpriteAtlas& Atlas() { return renderer.Atlas(); }

    // The order of these members matters, as they are built from top to bottom: the backend before
    // the renderer, the renderer and text before the UI, the services before the scene.
    // Destruction runs the other way, so the scene goes while the services and what they refer to
    // still exist.
    Platform::Services services;
    Platform::Render::NullRenderBackend backend{{1080, 1920}};
    Platform::Render::Renderer renderer{backend};
    BlockText text;
    Platform::Gui::UiSystem ui{renderer, text};
    Platform::Input::FrameInput input;
    Platform::InMemoryPrefs prefs;
    Platform::Ecs::World world;
    Quillaby::Play play;
    Platform::Scene scene{services};
    // A reference to a component made in the scene, so it must stay declared after the scene.
    TilePools& tilePools = scene.CreateObject("TilePools").AddComponent<TilePools>();
};

} // namespace Quillaby
