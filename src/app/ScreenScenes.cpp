#include "app/ScreenScenes.h"

#include "app/ArtPalette.h"
#include "app/GameScene.h"
#include "app/LivesAndCoins.h"
#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "meta/HomeScreen.h"
#include "meta/LevelButton.h"
#include "meta/LevelScreen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTransition.h"
#include "ui/SetFps.h"
#include "ui/SpriteSwapper.h"

#include <string>

namespace Quillaby::ScreenScenes
{

using namespace Platform;
using Gui::RectLayout;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr int GridColumns = 5;
constexpr float NodeSide = 170;
constexpr Vector2 GridStep{196, 240};

SpriteAtlas& AtlasOf(Scene& scene)
{
    return scene.GetServices().Get<Render::Renderer>().Atlas();
}

ScreenTransition& TransitionTo(GameObject& object, const char* sceneName)
{
    auto& transition = object.AddComponent<ScreenTransition>();
    transition.Scene = sceneName;
    transition.Duration = FadeSeconds;
    transition.Color = ArtPalette::Ink;
    return transition;
}

// The scene's screen canvas over a full-screen picture, and the parts every
// screen scene has: the frame rate and the sound.
Gui::Canvas& ScreenCanvas(Scene& scene, const std::string& background)
{
    scene.CreateObject("SetFps").AddComponent<SetFps>();
    GameScene::BuildSound(scene);
    Gui::Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas", ScreenCanvasOrder);
    UiFactory::CreateImage(scene, "Background", &canvas.GetGameObject(), RectLayout::Stretch(),
                           TemplateArt::Find(AtlasOf(scene), background))
        .RaycastTarget = false;
    return canvas;
}

Gui::Label& Heading(GameObject& parent, const std::string& text, float y, float size)
{
    Gui::Label& label =
        UiKit::Text(parent, "Title", RectLayout::Pinned({0.5f, 1}, {1000, size * 1.4f}, {0, y}),
                    text, size, ArtPalette::Gold);
    label.EffectSize = 6;
    return label;
}

RectLayout SwitchLayout(float x)
{
    return RectLayout::Pinned({0.5f, 0}, {170, 170}, {x, 220});
}

void LevelNode(SpriteAtlas& atlas, GameObject& grid, int number, ScreenTransition& play)
{
    const int index = number - 1;
    const Vector2 at{(float(index % GridColumns) - (GridColumns - 1) / 2.0f) * GridStep.X,
                     -float(index / GridColumns) * GridStep.Y};
    AnimatedButton& button = UiKit::RoundButton(
        atlas, grid, "Level" + std::to_string(number),
        RectLayout::Pinned({0.5f, 1}, {NodeSide, NodeSide}, at + Vector2{0, -NodeSide / 2}),
        "level_node");
    GameObject& object = button.GetGameObject();
    auto& level = object.AddComponent<LevelButton>();
    level.NumLevel = number;
    level.currentButtonSprite = TemplateArt::Find(atlas, "level_node");
    level.playedButtonSprite = TemplateArt::Find(atlas, "level_node_played");
    level.lockedButtonSprite = TemplateArt::Find(atlas, "level_node_locked");
    level.yellowStarSprite = TemplateArt::Find(atlas, "star_lit");
    level.buttonImage = object.GetComponent<Gui::Image>();
    level.numLevelText =
        &UiKit::Text(object, "Number", RectLayout::Stretch(), std::to_string(number), 64);
    Gui::Image** stars[] = {&level.star1, &level.star2, &level.star3};
    for (int i = 0; i < 3; ++i)
    {
        Gui::Image& star = UiFactory::CreateImage(
            object.GetScene(), "Star" + std::to_string(i + 1), &object,
            RectLayout::Pinned({0.5f, 0}, {56, 56},
                               {float(i - 1) * 54, -14 + (i == 1 ? -8.0f : 0.0f)}),
            TemplateArt::Find(atlas, "star_unlit"));
        star.RaycastTarget = false;
        *stars[i] = &star;
    }
    level.playTransition = &play;
    button.OnClick.AddListener([&level] { level.OnButtonPressed(); });
}

} // namespace

void BuildHome(Scene& scene, const GameConfiguration&)
{
    SpriteAtlas& atlas = AtlasOf(scene);
    LivesAndCoins::AddLifeRegeneration(scene);
    Gui::Canvas& canvas = ScreenCanvas(scene, "home_background");
    GameObject& root = canvas.GetGameObject();
    GameObject& object = scene.CreateObject(HomeScreen::ObjectName);
    auto& screen = object.AddComponent<HomeScreen>();
    screen.Canvas = &canvas;
    ScreenTransition& toMap = TransitionTo(object, MapSceneName);

    Heading(root, "Quillaby", -300, 160);
    UiFactory::CreateImage(scene, "Mascot", &root,
                           RectLayout::Pinned({0.5f, 0.5f}, {460, 460}, {0, 120}),
                           TemplateArt::Find(atlas, "mascot"))
        .RaycastTarget = false;
    UiKit::WideButton(atlas, root, "Play", {0.5f, 0.5f}, {0, -300}, "button_green", "Play")
        .OnClick.AddListener([&toMap] { toMap.PerformTransition(); });
    screen.musicButton = &UiKit::Switch(atlas, root, "Music", SwitchLayout(-130), "music");
    screen.musicButton->GetComponent<AnimatedButton>()->OnClick.AddListener(
        [&screen] { screen.OnMusicButtonPressed(); });
    screen.soundButton = &UiKit::Switch(atlas, root, "Sound", SwitchLayout(130), "sound");
    screen.soundButton->GetComponent<AnimatedButton>()->OnClick.AddListener(
        [&screen] { screen.OnSoundButtonPressed(); });
}

void BuildMap(Scene& scene, const GameConfiguration& config)
{
    SpriteAtlas& atlas = AtlasOf(scene);
    LivesAndCoins::AddLifeRegeneration(scene);
    Gui::Canvas& canvas = ScreenCanvas(scene, "map_background");
    GameObject& root = canvas.GetGameObject();
    GameObject& object = scene.CreateObject(LevelScreen::ObjectName);
    object.AddComponent<LevelScreen>().Canvas = &canvas;
    ScreenTransition& toGame = TransitionTo(object, GameSceneName);
    ScreenTransition& toHome = TransitionTo(scene.CreateObject("BackTransition"), HomeSceneName);

    UiKit::RoundButton(atlas, root, "Back", RectLayout::Pinned({0, 1}, {150, 150}, {110, -110}),
                       "icon_back")
        .OnClick.AddListener([&toHome] { toHome.PerformTransition(); });
    LivesAndCoins::BuildCounters(root, config, {0.5f, 1}, {90, -110});
    Heading(root, "Levels", -260, 100);
    RectLayout gridLayout = RectLayout::Pinned({0.5f, 1}, {1000, 1500}, {0, -380});
    gridLayout.Pivot = {0.5f, 1};
    GameObject& grid = UiFactory::CreateObject(scene, "Grid", &root, gridLayout);
    for (int number = 1; number <= MapLevels; ++number)
        LevelNode(atlas, grid, number, toGame);
}

} // namespace Quillaby::ScreenScenes
