/*
 * Fills a scene with sample drawing elements and drives its two effects, a popping tile and a
 * particle burst. Build makes the DemoScene component first, since BuildWorld stores the animator
 * and particle system in it and BuildGui binds the button to it. After that, Update plays the
 * effects on a timer for a limited number of times, while the button's click calls the same
 * PlayEffects directly.
 */
#include "app/DemoScene.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Clips.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/Slider.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <string>

namespace Quillaby
{

using namespace Platform;
using Gui::RectLayout;
namespace UiFactory = Gui::UiFactory;

namespace
{

// With three rows of four, x runs from 0 to 3 and y from 0 to 2. The spacing is in world units, so
// at 100 px per unit neighbouring cells are 136 px apart.
constexpr int TileColumns = 4;
constexpr int TileRows = 3;
constexpr float TileSpacing = 1.36f;

// The sprite of that name, or a plain square of `fallback` when the art is missing.
const Render::Sprite* SpriteOr(Render::SpriteAtlas& atlas, const std::string& name,
                               Render::Color fallback)
{
    // The fallback square is added to the atlas under the very name that was looked for.
    if (const Render::Sprite* sprite = atlas.Find(name))
        return sprite;
    return atlas.AddImage(name, Render::Image::Filled(64, 64, fallback), 50.0f);
}

Vector3 CellPosition(int x, int y)
{
    // Columns are centred on x = 0: column 0 lies at (0 - 1.5) * 1.36 = -2.04 and column 3 at
    // 2.04. Rows go downwards from 3.8, so row 2 lies at 3.8 - 2.72 = 1.08.
    return {(float(x) - 0.5f * (TileColumns - 1)) * TileSpacing, 3.8f - float(y) * TileSpacing,
            0.0f};
}

Render::SpriteRenderer& AddSprite(Scene& scene, const char* name, const Render::Sprite* sprite,
                                  Vector3 position, int order)
{
    GameObject& object = scene.CreateObject(name);
    object.GetTransform().LocalPosition = position;
    return object.AddComponent<Render::SpriteRenderer>(sprite, order);
}

} // namespace

void DemoScene::Build(Scene& scene)
{
    auto& renderer = scene.GetServices().Get<Render::Renderer>();
    renderer.SetClearColor(Render::Color::FromBytes(42, 36, 66));
    auto& demo = scene.CreateObject("Demo").AddComponent<DemoScene>();
    // 100 px per world unit on a 1280 px tall screen.
    scene.CreateObject("Main Camera").AddComponent<Render::Camera>().OrthographicSize = 6.4f;
    demo.BuildWorld(scene, renderer.Atlas());
    demo.BuildGui(scene, renderer.Atlas());
}

void DemoScene::BuildWorld(Scene& scene, Render::SpriteAtlas& atlas)
{
    for (int y = 0; y < TileRows; ++y)
    {
        for (int x = 0; x < TileColumns; ++x)
        {
            // Cells alternate like a chessboard: (0, 0) and (1, 1) are dark, (1, 0) and (0, 1)
            // light.
            const bool dark = (x + y) % 2 == 0;
            AddSprite(scene, "Background",
                      SpriteOr(atlas, dark ? "bg_dark" : "bg_light",
                               dark ? Render::Color{0.2f, 0.2f, 0.3f, 1}
                                    : Render::Color{0.3f, 0.3f, 0.4f, 1}),
                      CellPosition(x, y), 0);
            // The number stays within 1 to 6. Cell (3, 1) gives 1 + 5 % 6 = 6, and cell (3, 2)
            // wraps round to 1 + 7 % 6 = 2.
            const std::string tile = "tile_color" + std::to_string(1 + (x + 2 * y) % 6);
            AddSprite(scene, "Tile", SpriteOr(atlas, tile, {0.9f, 0.4f, 0.2f, 1}),
                      CellPosition(x, y), 2);
        }
    }
    // A selection line from cell (0, 0) to cell (1, 1): stretched to the distance, turned to the
    // angle.
    const Render::Sprite* line = SpriteOr(atlas, "selection_line", {1, 1, 1, 1});
    // The sprite is placed at the midpoint of the two cells, because it is stretched in both
    // directions from there. Order 3 puts it over the tiles at 2.
    Render::SpriteRenderer& segment = AddSprite(
        scene, "SelectionLine", line, (CellPosition(0, 0) + CellPosition(1, 1)) * 0.5f, 3);
    // Row numbers grow downwards on the screen, so the way to cell (1, 1) is right and down: a
    // negative angle.
    segment.GetTransform().LocalRotation = -45.0f;
    // The diagonal of a square cell is its side times the root of 2, 1.36 * 1.4142 = 1.92 units.
    // Dividing by the sprite's own width makes the length independent of the art, which must not
    // have zero width.
    segment.GetTransform().LocalScale = {TileSpacing * 1.4142f / line->Size.X, 0.8f};

    Render::SpriteRenderer& popping =
        AddSprite(scene, "PoppingTile", SpriteOr(atlas, "tile_color2", {0.2f, 0.6f, 1, 1}),
                  {1.6f, -0.4f, 0}, 2);
    poppingTile = &popping.GetGameObject().AddComponent<Anim::Animator>();
    // PlayEffects triggers this clip by name, so both strings must stay the same.
    poppingTile->AddClip("Pop", Anim::Clips::ScalePop(1.25f, 0.35f));

    GameObject& emitter = scene.CreateObject("Burst");
    emitter.GetTransform().LocalPosition = {-1.6f, -0.4f, 0};
    burst = &emitter.AddComponent<Anim::ParticleSystem>();
    burst->Settings.Sprite = SpriteOr(atlas, "particle_spark", {1, 0.9f, 0.3f, 1});
    burst->Settings.Count = 24;
    burst->Settings.Tint = Render::Color::FromBytes(255, 222, 96);
    burst->Settings.StartSize = 1.2f;
    burst->Settings.EndSize = 0.3f;
    burst->Settings.MinLifetime = 0.6f;
    // The longest particle life is shorter than the 1.5 seconds between two timed bursts, so one
    // has faded before the next starts.
    burst->Settings.MaxLifetime = 1.0f;
    burst->Settings.SortingOrder = 10;
}

void DemoScene::BuildGui(Scene& scene, Render::SpriteAtlas& atlas)
{
    GameObject& canvas = UiFactory::CreateCanvas(scene, "Canvas").GetGameObject();
    UiFactory::CreateLabel(scene, "Title", &canvas,
                           RectLayout::Pinned({0.5f, 1}, {1000, 140}, {0, -110}), "Quillaby", 96);

    Gui::Button& button = UiFactory::CreateButton(
        scene, "PlayButton", &canvas, RectLayout::Pinned({0.25f, 0}, {400, 140}, {0, 560}),
        SpriteOr(atlas, "button_green", {0.3f, 0.8f, 0.3f, 1}));
    UiFactory::CreateLabel(scene, "Label", &button.GetGameObject(), RectLayout::Stretch(), "Play",
                           56);
    auto& press = button.GetGameObject().AddComponent<Anim::Animator>();
    press.AddClip("Pressed", Anim::Clips::PressDown());
    // The lambda keeps a reference to the animator, which sits on the same object as the button.
    button.OnPress.AddListener([&press](bool down) { press.Play(down ? "Pressed" : "Idle"); });
    button.OnClick.AddListener([this] { PlayEffects(); });

    Gui::Slider& slider = UiFactory::CreateSlider(
        scene, "Volume", &canvas, RectLayout::Pinned({0.25f, 0}, {400, 36}, {0, 400}),
        Render::Color::FromBytes(30, 30, 50), Render::Color::FromBytes(250, 200, 60),
        Render::Color::White());
    slider.SetValueWithoutNotify(0.65f);

    // The row count sets the content's height too: 12 rows of 90 make 1080 in a view 520 high, so
    // there is something to scroll. The 90 here and in each row's size must change together.
    const int rows = 12;
    Gui::ScrollView& scroll = UiFactory::CreateScrollView(
        scene, "List", &canvas, RectLayout::Pinned({0.75f, 0}, {420, 520}, {0, 480}),
        float(rows) * 90.0f, Render::Color::FromBytes(20, 18, 36, 220));
    GameObject& content = scroll.Content->GetGameObject();
    auto& column = content.AddComponent<Gui::LayoutGroup>();
    column.StretchCrossAxis = true;
    for (int i = 1; i <= rows; ++i)
    {
        Gui::Label& row =
            UiFactory::CreateLabel(scene, "Row", &content, RectLayout::Pinned({0.5f, 1}, {400, 90}),
                                   "Level " + std::to_string(i), 44);
        row.Tint = i % 2 ? Render::Color::White() : Render::Color::FromBytes(255, 220, 120);
    }
}

void DemoScene::PlayEffects()
{
    // Both pointers are set in BuildWorld, which has to run before this. The timer is left alone,
    // so a press of the button neither uses up a timed play nor delays it.
    burst->Play();
    poppingTile->SetTrigger("Pop");
}

void DemoScene::Update(float deltaTime)
{
    // With the starting values of 0.2 seconds and 2 plays, the effects run after about 0.2 and 1.7
    // seconds, then the timer stops for good.
    if (effectsLeft == 0)
        return;
    untilEffects -= deltaTime;
    if (untilEffects > 0.0f)
        return;
    PlayEffects();
    // The wait starts afresh and the overshoot is dropped, so one long frame cannot play the
    // effects twice.
    untilEffects = 1.5f;
    --effectsLeft;
}

} // namespace Quillaby
