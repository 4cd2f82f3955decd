#include "app/ScreenScenes.h"

#include "app/ArtPalette.h"
#include "app/EditorScene.h"
#include "app/GameScene.h"
#include "app/LivesAndCoins.h"
#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "core/ProgressKeys.h"
#include "meta/CoinsSystem.h"
#include "meta/HomeScreen.h"
#include "meta/LevelAvatar.h"
#include "meta/LevelButton.h"
#include "meta/LevelScreen.h"
#include "meta/RewardedAdButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/UiFactory.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTransition.h"
#include "ui/SetFps.h"
#include "ui/SpriteSwapper.h"

#include <iterator>
#include <string>

namespace Quillaby::ScreenScenes
{

using namespace Platform;
using Gui::RectLayout;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr float NodeSide = 170;
constexpr float HomeHeight = 1580;
// The map: three pictures stacked top to bottom (the scenery changes every
// ten levels) and the centre of each level's button on the road drawn in
// them, level 1 first, from the content's top-left corner. Level 1 sits a
// little up the road, so the stars under its button stay on the map.
constexpr const char* MapSections[] = {"map_snow", "map_forest", "map_meadow"};
constexpr Vector2 MapSectionSize{1080, 1920};
// Beside the pictures on a screen wider than they are: each section's
// scenery ("<section>_side", a tile as tall as the section), enough tiles for
// a 2560 x 1440 window, and past them the section's ground, a shade darker.
constexpr Vector2 MapSideSize{540, 1920};
constexpr int MapSideTiles = 2;
constexpr Render::Color MapSectionSides[] = {Render::Color::FromBytes(0xA9, 0xC9, 0xE0),
                                             Render::Color::FromBytes(0xC7, 0x8A, 0x3F),
                                             Render::Color::FromBytes(0x68, 0xB8, 0x5A)};
constexpr Vector2 LevelPlaces[MapLevels] = {
    {580, 5618}, {752, 5472}, {865, 5280}, {826, 5088}, {653, 4896}, {427, 4704},
    {254, 4512}, {215, 4320}, {328, 4128}, {540, 3936}, {752, 3744}, {865, 3552},
    {826, 3360}, {653, 3168}, {427, 2976}, {254, 2784}, {215, 2592}, {328, 2400},
    {540, 2208}, {752, 2016}, {865, 1824}, {826, 1632}, {653, 1440}, {427, 1248},
    {254, 1056}, {215, 864},  {328, 672},  {540, 480},  {752, 288},  {865, 96}};
// Plain meadow under the pictures, so the stars under level 1 stand clear of
// the screen's bottom edge when the map is scrolled all the way down.
constexpr float MapFootHeight = 140;
constexpr Render::Color MapFootGround = Render::Color::FromBytes(0x8E, 0xE0, 0x7A);
// The lives and coins keep this band at the top of the screen to themselves.
constexpr float MapHeaderHeight = 230;
constexpr Render::Color HeaderTint = Render::Color::FromBytes(0x5B, 0x3C, 0xC8);

SpriteAtlas& AtlasOf(Scene& scene)
{
    return scene.GetServices().Get<Render::Renderer>().Atlas();
}

// Adds a transition with the shared fade and colour. It waits until PerformTransition is called on
// it.
ScreenTransition& TransitionTo(GameObject& object, const char* sceneName)
{
    auto& transition = object.AddComponent<ScreenTransition>();
    transition.Scene = sceneName;
    transition.Duration = FadeSeconds;
    transition.Color = ArtPalette::Ink;
    return transition;
}

// The scene's screen canvas, over a full-screen picture unless `background`
// is empty (a screen its own pictures cover), and the parts every screen
// scene has: the frame rate and the sound.
Gui::Canvas& ScreenCanvas(Scene& scene, const std::string& background)
{
    scene.CreateObject("SetFps").AddComponent<SetFps>();
    GameScene::BuildSound(scene);
    Gui::Canvas& canvas = UiKit::WholeDesignCanvas(scene, "Canvas", ScreenCanvasOrder);
    // With an empty name the atlas is not asked for a picture at all.
    if (!background.empty())
    {
        Gui::Image& picture = UiFactory::CreateImage(scene, "Background", &canvas.GetGameObject(),
                                                     RectLayout::Stretch(),
                                                     TemplateArt::Find(AtlasOf(scene), background));
        picture.RaycastTarget = false;
        picture.Cover = true;
    }
    return canvas;
}

Gui::Label& Heading(GameObject& parent, const std::string& text, float y, float size)
{
    // The box is 1.4 times as tall as the letters' size, 224 for a size of 160, so the text has
    // room above and below.
    Gui::Label& label =
        UiKit::Text(parent, "Title", RectLayout::Pinned({0.5f, 1}, {1000, size * 1.4f}, {0, y}),
                    text, size, ArtPalette::Gold);
    label.EffectSize = 6;
    return label;
}

// `x` is the distance from the screen's middle. At -130 and 130 the two 170 wide switches leave 90
// between them.
RectLayout SwitchLayout(float x)
{
    return RectLayout::Pinned({0.5f, 0}, {170, 170}, {x, 220});
}

void LevelNode(SpriteAtlas& atlas, GameObject& content, int number)
{
    AnimatedButton& button = UiKit::RoundButton(
        atlas, content, "Level" + std::to_string(number),
        RectLayout::Pinned({0, 1}, {NodeSide, NodeSide},
                           Gui::ComponentProduct(LevelPlaces[number - 1], {1, -1})),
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
    level.lockImage = &UiFactory::CreateImage(object.GetScene(), "Lock", &object,
                                              RectLayout::Pinned({1, 0}, {72, 72}, {-16, 16}),
                                              TemplateArt::Find(atlas, "icon_lock"));
    level.lockImage->RaycastTarget = false;
    button.OnClick.AddListener([&level] { level.OnButtonPressed(); });
}

// Built as the map's design has it, though the map hides it.
GameObject& RewardedVideoButton(SpriteAtlas& atlas, GameObject& root,
                                const GameConfiguration& config, LevelScreen& screen)
{
    AnimatedButton& button = UiKit::WideButton(atlas, root, "RewardedAd", {0.5f, 0}, {0, 110},
                                               "button_blue", Tr("Free coins"));
    auto& ad = button.GetGameObject().AddComponent<RewardedAdButton>();
    ad.gameConfig = &config;
    ad.coinsSystem = &root.GetServices().Get<CoinsSystem>();
    ad.levelScreen = &screen;
    ad.gameId = config.AdvertisingGameId;
    return button.GetGameObject();
}

Prefab AvatarPrefab(SpriteAtlas& atlas)
{
    // Looked up once, while the map is built. The prefab keeps just this pointer, so the sprite
    // must live as long as the prefab does.
    const Render::Sprite* look = TemplateArt::Find(atlas, "mascot");
    return {"Avatar", [look](GameObject& root)
            {
                root.AddComponent<Gui::RectTransform>().Layout =
                    RectLayout::Pinned({0.5f, 1}, {190, 190}, {0, -120});
                root.AddComponent<Gui::Image>().Sprite = look;
                root.GetComponent<Gui::Image>()->RaycastTarget = false;
                root.AddComponent<LevelAvatar>();
            }};
}

// The parent's whole width, `height` tall, `fromTop` below its top edge.
RectLayout TopBand(float height, float fromTop = 0)
{
    // Stretch anchors the band to the whole parent. Raising the lower anchor to the top edge
    // leaves the width stretched and lets SizeDelta set the height; the top pivot makes `fromTop`
    // the distance to the band's upper edge.
    RectLayout band = RectLayout::Stretch();
    band.AnchorMin = {0, 1};
    band.Pivot = {0.5f, 1};
    band.SizeDelta = {0, height};
    band.AnchoredPosition = {0, -fromTop};
    return band;
}

// Each section's ground colour across the whole width of the content, the
// last one on under the pictures' foot.
void MapSides(GameObject& content)
{
    const std::size_t last = std::size(MapSections) - 1;
    for (std::size_t i = 0; i <= last; ++i)
        UiFactory::CreateImage(content.GetScene(), std::string("Side") + MapSections[i], &content,
                               TopBand(MapSectionSize.Y + (i == last ? MapFootHeight : 0),
                                       MapSectionSize.Y * float(i)),
                               nullptr, MapSectionSides[i])
            .RaycastTarget = false;
}

// A wide window's sides of one section: its scenery, without the road,
// tile after tile out from the column.
void MapSceneryBeside(SpriteAtlas& atlas, GameObject& pictures, const std::string& section, float y)
{
    const Render::Sprite* scenery = TemplateArt::Find(atlas, section + "_side");
    for (int tile = 0; tile < MapSideTiles; ++tile)
        for (const float side : {-1.0f, 1.0f})
        {
            const float x = side * (MapSectionSize.X + MapSideSize.X * float(2 * tile + 1)) / 2;
            UiFactory::CreateImage(pictures.GetScene(), section + "_side", &pictures,
                                   RectLayout::Pinned({0.5f, 1}, MapSideSize, {x, y}), scenery)
                .RaycastTarget = false;
        }
}

// The scrolled map: the pictures in a centred column, the level buttons over
// them and the avatar's layer over those.
Gui::ScrollView& MapView(SpriteAtlas& atlas, GameObject& root, LevelScreen& screen)
{
    Scene& scene = root.GetScene();
    const float height = MapSectionSize.Y * float(std::size(MapSections));
    Gui::ScrollView& scroll = UiFactory::CreateScrollView(
        scene, "MapView", &root, RectLayout::Stretch(0, 0, 0, MapHeaderHeight),
        height + MapFootHeight);
    GameObject& content = scroll.Content->GetGameObject();
    MapSides(content);
    RectLayout foot = TopBand(MapFootHeight);
    foot.AnchorMin = {0, 0};
    foot.AnchorMax = {1, 0};
    foot.Pivot = {0.5f, 0};
    UiFactory::CreateImage(scene, "Foot", &content, foot, nullptr, MapFootGround).RaycastTarget =
        false;
    GameObject& column = UiFactory::CreateObject(
        scene, "Road", &content, RectLayout::Pinned({0.5f, 1}, {MapSectionSize.X, height}));
    column.GetComponent<Gui::RectTransform>()->Layout.Pivot = {0.5f, 1};
    RectLayout pictureLayout = RectLayout::Stretch();
    pictureLayout.Pivot = {0.5f, 1};
    GameObject& pictures = UiFactory::CreateObject(scene, "Pictures", &column, pictureLayout);
    for (std::size_t i = 0; i < std::size(MapSections); ++i)
    {
        const float y = -MapSectionSize.Y * (float(i) + 0.5f);
        UiFactory::CreateImage(scene, MapSections[i], &pictures,
                               RectLayout::Pinned({0.5f, 1}, MapSectionSize, {0, y}),
                               TemplateArt::Find(atlas, MapSections[i]))
            .RaycastTarget = false;
        MapSceneryBeside(atlas, pictures, MapSections[i], y);
    }
    for (int number = 1; number <= MapLevels; ++number)
        LevelNode(atlas, column, number);
    screen.scrollRect = &scroll;
    screen.scrollView = scroll.Content;
    screen.avatarHolder = &UiFactory::CreateObject(scene, "AvatarLayer", &column, pictureLayout);
    screen.avatarPrefab = AvatarPrefab(atlas);
    return scroll;
}

} // namespace

void BuildHome(Scene& scene, const GameConfiguration&)
{
    SpriteAtlas& atlas = AtlasOf(scene);
    LivesAndCoins::AddLifeRegeneration(scene);
    Gui::Canvas& canvas = ScreenCanvas(scene, "home_background");
    // The title's foot to the switches' top: on a flat window the screen keeps that much.
    canvas.Scaling.KeptHeight = HomeHeight;
    GameObject& root = canvas.GetGameObject();
    GameObject& object = scene.CreateObject(HomeScreen::ObjectName);
    auto& screen = object.AddComponent<HomeScreen>();
    screen.Canvas = &UiKit::PopupCanvas(scene, "PopupCanvas", ScreenCanvasOrder + 1);
    ScreenTransition& toMap = TransitionTo(object, MapSceneName);

    Heading(root, "Quillaby", -300, 160);
    UiFactory::CreateImage(scene, "Mascot", &root,
                           RectLayout::Pinned({0.5f, 0.5f}, {460, 460}, {0, 120}),
                           TemplateArt::Find(atlas, "mascot"))
        .RaycastTarget = false;
    UiKit::WideButton(atlas, root, "Play", {0.5f, 0.5f}, {0, -300}, "button_green", Tr("Play"))
        .OnClick.AddListener([&toMap] { toMap.PerformTransition(); });
    screen.musicButton = &UiKit::Switch(atlas, root, "Music", SwitchLayout(-130), "music");
    screen.musicButton->GetComponent<AnimatedButton>()->OnClick.AddListener(
        [&screen] { screen.OnMusicButtonPressed(); });
    screen.soundButton = &UiKit::Switch(atlas, root, "Sound", SwitchLayout(130), "sound");
    screen.soundButton->GetComponent<AnimatedButton>()->OnClick.AddListener(
        [&screen] { screen.OnSoundButtonPressed(); });
    UiKit::RoundButton(atlas, root, "Settings",
                       RectLayout::Pinned({1, 1}, {150, 150}, {-110, -110}), "icon_settings")
        .OnClick.AddListener([&screen] { screen.OnSettingsButtonPressed(); });
}

void BuildMap(Scene& scene, const GameConfiguration& config)
{
    SpriteAtlas& atlas = AtlasOf(scene);
    LivesAndCoins::AddLifeRegeneration(scene);
    // The header band and the map's pictures cover the whole screen.
    Gui::Canvas& canvas = ScreenCanvas(scene, "");
    canvas.Scaling.KeptHeight = UiKit::PopupHeight;
    GameObject& root = canvas.GetGameObject();
    GameObject& object = scene.CreateObject(LevelScreen::ObjectName);
    auto& screen = object.AddComponent<LevelScreen>();
    screen.Canvas = &UiKit::PopupCanvas(scene, "PopupCanvas", ScreenCanvasOrder + 1);
    ScreenTransition& toHome = TransitionTo(scene.CreateObject("BackTransition"), HomeSceneName);
    UiFactory::CreateImage(scene, "Header", &root, TopBand(MapHeaderHeight), nullptr, HeaderTint)
        .RaycastTarget = false;

    UiKit::RoundButton(atlas, root, "Back", RectLayout::Pinned({0, 1}, {150, 150}, {110, -110}),
                       "icon_back")
        .OnClick.AddListener([&toHome] { toHome.PerformTransition(); });
    LivesAndCoins::BuildCounters(root, config, {0.5f, 1}, {90, -110});
    MapView(atlas, root, screen);
    // Over the map, which it would otherwise lie under.
    screen.rewardedAdButton = &RewardedVideoButton(atlas, root, config, screen);
    AnimatedButton& mine =
        UiKit::RoundButton(atlas, root, "BackToMyLevel",
                           RectLayout::Pinned({1, 0}, {150, 150}, {-110, 110}), "icon_mylevel");
    mine.OnClick.AddListener([&screen] { screen.OnBackToMyLevelButtonPressed(); });
    screen.backToMyLevelButton = &mine.GetGameObject();
    if (scene.GetServices().Get<IPrefs>().GetInt(ProgressKeys::EditorEnabled) == 1)
    {
        ScreenTransition& toEditor =
            TransitionTo(scene.CreateObject("EditorTransition"), EditorScene::Name);
        UiKit::RoundButton(atlas, root, "Editor",
                           RectLayout::Pinned({0, 0}, {150, 150}, {110, 110}), "icon_settings")
            .OnClick.AddListener([&toEditor] { toEditor.PerformTransition(); });
    }
}

} // namespace Quillaby::ScreenScenes
