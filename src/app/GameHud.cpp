/*
 * Builds the game screen's heads-up display as scene objects: canvases, the panels on them, and
 * the widgets, animators and particles those panels use. Build makes the parts, hands the widgets
 * to GameScreen and registers the panels with a GameScreenFit, each under a member of
 * GameScreenLayout, so the places written in the builders are starting values for those panels.
 * FitControls does the same for controls that stand in the scene already; it finds the fit and the
 * controls by searching, so it has to run after both exist. Object names double as lookup keys, so
 * renaming one means changing the paths that lead to it.
 */
#include "app/GameHud.h"

#include "app/ArtPalette.h"
#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "core/EnumNames.h"
#include "core/PowerupFacts.h"
#include "game/BuyPowerupsWidget.h"
#include "game/GameScreen.h"
#include "game/GameScreenFit.h"
#include "game/GoalFlights.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/MoveScorePopup.h"
#include "game/MovesWarning.h"
#include "game/PowerupButton.h"
#include "game/ScoreWidget.h"
#include "game/StarWidget.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clips.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/util/Translation.h"
#include "systems/ShuffleBoardSystem.h"
#include "ui/GoalSprites.h"

#include <fmt/format.h>
#include <string>

namespace Quillaby::GameHud
{

using namespace Platform;
using Gui::RectLayout;
using Render::Color;
using Render::Sprite;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

// Small gold stars that leap from the star's place on the score canvas and fall.
Anim::ParticleSystem& StarBurst(GameObject& star, const Sprite* sprite)
{
    // Adds the component and its settings but starts nothing; the caller keeps the returned system
    // and plays it.
    auto& burst = star.AddComponent<Anim::ParticleSystem>();
    // Speed and gravity together set the height of the leap: a star thrown straight up at 520
    // climbs 520² / (2 · 900), about 150 units, before it falls, and one at 260 about 38. Raising
    // the speed alone sends the stars much higher, since the height grows with its square.
    burst.Settings = {.Space = Anim::ParticleSpace::Canvas,
                      .Sprite = sprite,
                      .Count = 14,
                      .MinSpeed = 260.0f,
                      .MaxSpeed = 520.0f,
                      .Gravity = -900.0f,
                      .MinLifetime = 0.45f,
                      .MaxLifetime = 0.8f,
                      .StartSize = 0.35f,
                      .EndSize = 0.1f,
                      .Tint = ArtPalette::Gold};
    return burst;
}

namespace
{

// Keeps the order of the names and adds one entry for each, so a sprite's index in the result
// equals its name's index in the list.
std::vector<const Sprite*> Sprites(SpriteAtlas& atlas, std::initializer_list<const char*> names)
{
    std::vector<const Sprite*> sprites;
    for (const char* name : names)
        sprites.push_back(TemplateArt::Find(atlas, name));
    return sprites;
}

} // namespace

GoalSprites GoalIcons(SpriteAtlas& atlas)
{
    return {Sprites(atlas, {"tile_color1", "tile_color2", "tile_color3", "tile_color4",
                            "tile_color5", "tile_color6"}),
            // A Normal slot is never a goal; the light board square stands in.
            Sprites(atlas, {"bg_light", "slot_ice", "slot_jelly"}),
            Sprites(atlas, {"blocker_grass", "blocker_stone", "blocker_wood"}),
            Sprites(atlas, {"collectible_cake", "collectible_cupcake", "collectible_donut"})};
}

namespace
{

// HUD canvases share this order. The last-move banner, the move score and the shuffle notice use
// one more, 11, so they are drawn over the panels.
constexpr int HudSortingOrder = 10;
constexpr float Margin = 24.0f;
// Measured from the top of the canvas, margin included: the score panel starts 24 down and is 290
// - 24 = 266 high, so it ends at 290, and the goals panel starts 10 below that.
constexpr float TopBarHeight = 290.0f;
constexpr Vector2 BarSize{400, 40};
constexpr float StarSize = 92.0f;
constexpr Vector2 GoalSize{170, 200};
constexpr float GoalsPanelHeight = 230.0f;
constexpr Color PanelTint = Color::FromBytes(0x2B, 0x1E, 0x4A, 150);
// Less see-through than PanelTint (alpha 215 against 150), as this band lies over the board's
// tiles and its text must stay readable.
constexpr Color LastMoveTint = Color::FromBytes(0xB8, 0x22, 0x1A, 215);
// Has to match the canvas and area names given in BuildLastMoveBanner; Build uses the result of
// this lookup without a check.
constexpr const char* LastMoveAreaPath = "LastMoveCanvas/LastMoveArea";
constexpr float LandingPulse = 1.3f;
// Pictures in the air at once; a bigger clear counts the rest without flying.
constexpr int GoalFlightPictures = 24;

// Pinned by its top-left corner to the parent's top-left corner.
RectLayout TopLeft(Vector2 size, Vector2 position)
{
    // Pinned sets the anchor but not this pivot. With the pivot moved to the same corner, the
    // position is that of the panel's own corner: {24, -24} means 24 right and 24 down.
    RectLayout layout = RectLayout::Pinned({0, 1}, size, position);
    layout.Pivot = {0, 1};
    return layout;
}

// Labels start out as "0" until a widget or the caller sets them. They take no pointer hits, so a
// label lying on a button, such as a powerup's count, leaves the tap to the button.
Gui::Label& Text(Scene& scene, const char* name, GameObject* parent, const RectLayout& layout,
                 float fontSize, Color tint = Color::White())
{
    Gui::Label& label = UiFactory::CreateLabel(scene, name, parent, layout, "0", fontSize);
    label.Tint = tint;
    label.RaycastTarget = false;
    return label;
}

// Cheers with the happy face and a bounce for as long as the clip plays.
Anim::AnimationClip HappyClip(Gui::Image& face, const Sprite* calm, const Sprite* happy)
{
    Anim::AnimationClip bounce = Anim::Clips::ScalePop(1.12f, 1.2f);
    // The original sampler is copied out first because the new one calls it; reading it through
    // the clip after the replacement would make the function call itself.
    auto sample = bounce.Sample;
    bounce.Sample = [&face, calm, happy, sample](const Anim::AnimationPose& from, float t)
    {
        // The calm face comes back through a sample at t = 1 or later, not through a separate end
        // event. The face is held by reference, which works because the clip sits on an animator
        // of the face's own object.
        face.Sprite = t < 1.0f ? happy : calm;
        return sample(from, t);
    };
    return bounce;
}

// The star takes over the bar's anchors and position but has a centred pivot, so its centre lands
// on the bar's pivot point, halfway up the bar. The three stars therefore start on the same spot,
// and spreading them along the bar is left to ScoreWidget.
StarWidget& Star(Scene& scene, SpriteAtlas& atlas, GameObject& parent, const RectLayout& barLayout,
                 int number)
{
    RectLayout layout = barLayout;
    layout.Pivot = {0.5f, 0.5f};
    layout.SizeDelta = {StarSize, StarSize};
    Gui::Image& image = UiFactory::CreateImage(scene, "Star" + std::to_string(number), &parent,
                                               layout, TemplateArt::Find(atlas, "star_unlit"));
    image.RaycastTarget = false;
    GameObject& object = image.GetGameObject();
    // The clip is stored under the trigger name that StarWidget declares, so both sides read the
    // same constant.
    object.AddComponent<Anim::Animator>().AddClip(std::string(StarWidget::AchievedTrigger),
                                                  Anim::Clips::ScalePop(1.5f, 0.4f));
    auto& star = object.AddComponent<StarWidget>();
    star.SetSprites(TemplateArt::Find(atlas, "star_lit"), TemplateArt::Find(atlas, "star_unlit"));
    star.SetParticles(&StarBurst(object, TemplateArt::Find(atlas, "star_lit")));
    return star;
}

// One goal: the icon on the first child, the amount below it, the tick over
// the amount's place once the goal is met.
Prefab GoalPrefab(SpriteAtlas& atlas)
{
    // Sprites are looked up once here and copied into the builder, which runs after this function
    // has returned and its locals are gone. Each goal made from the prefab then reuses them
    // without searching the atlas again.
    const GoalSprites icons = GoalIcons(atlas);
    const Sprite* tickSprite = TemplateArt::Find(atlas, "tick");
    return {
        "GoalWidget", [icons, tickSprite](GameObject& root)
        {
            Scene& scene = root.GetScene();
            root.AddComponent<Gui::RectTransform>().Layout =
                RectLayout::Pinned({0.5f, 0.5f}, GoalSize);
            // In the 200 high cell the icon covers 65 to 195 from the bottom, the amount 2 to 66
            // and the tick 0 to 76. The tick thus covers the amount's place and barely reaches the
            // icon; a change to GoalSize.Y needs these numbers checked again.
            Gui::Image& icon = UiFactory::CreateImage(
                scene, "Icon", &root, RectLayout::Pinned({0.5f, 1}, {130, 130}, {0, -70}));
            icon.RaycastTarget = false;
            auto& landing = icon.GetGameObject().AddComponent<Anim::Animator>();
            landing.AddClip(std::string(GoalWidget::LandTrigger),
                            Anim::Clips::ScalePop(LandingPulse, 0.2f));
            // The label sits in a group of its own so that the widget can be given the group and
            // the label as separate parts.
            GameObject& amountGroup = UiFactory::CreateObject(
                scene, "AmountGroup", &root, RectLayout::Pinned({0.5f, 0}, {170, 64}, {0, 34}));
            Gui::Label& amount =
                Text(scene, "AmountLabel", &amountGroup, RectLayout::Stretch(), 54);
            Gui::Image& tick = UiFactory::CreateImage(
                scene, "Tick", &root, RectLayout::Pinned({0.5f, 0}, {76, 76}, {0, 38}), tickSprite);
            tick.RaycastTarget = false;
            auto& pop = tick.GetGameObject().AddComponent<Anim::Animator>();
            pop.AddClip(std::string(GoalWidget::PopTrigger), Anim::Clips::ScalePop(1.6f, 0.35f));
            auto& widget = root.AddComponent<GoalWidget>();
            widget.SetSprites(icons);
            widget.SetParts(&icon, &amountGroup, &amount, &tick, &pop);
            widget.SetIconAnimator(&landing);
        }};
}

// Drawn over the goals panel, after it.
GoalFlights& BuildGoalFlights(Scene& scene, GameObject& canvas)
{
    // A sibling of the goals panel and not its child: the panel's LayoutGroup lines up its
    // children and would treat this object as one more goal.
    GameObject& root =
        UiFactory::CreateObject(scene, "GoalFlights", &canvas, RectLayout::Stretch());
    std::vector<Gui::Image*> images;
    // The pictures are made once, up front, and handed over as a fixed pool. They are anchored to
    // the lower left corner, so their positions count from there.
    for (int i = 0; i < GoalFlightPictures; ++i)
    {
        Gui::Image& image = UiFactory::CreateImage(
            scene, "Flight", &root,
            RectLayout::Pinned({0, 0}, {GoalFlights::StartSize, GoalFlights::StartSize}));
        image.RaycastTarget = false;
        images.push_back(&image);
    }
    auto& flights = root.AddComponent<GoalFlights>();
    flights.SetImages(images);
    return flights;
}

// The panel, a child of its canvas, fills the layout's `rect`.
void Fill(GameScreenFit& fit, GameObject& panel, ScreenRect GameScreenLayout::*rect)
{
    // The panel must be a direct child of the object that holds the Canvas, because the canvas is
    // taken from its parent. Panels on one canvas hand it over repeatedly (ControlsCanvas comes
    // four times from FitControls), so AddCanvas has to accept repeats.
    fit.AddCanvas(panel.Parent()->GetComponent<Gui::Canvas>());
    fit.AddPanel(panel.GetComponent<Gui::RectTransform>(), rect);
}

} // namespace

ScoreWidget& BuildScore(Scene& scene, SpriteAtlas& atlas)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "ScoreCanvas", HudSortingOrder).GetGameObject();
    GameObject& root =
        UiFactory::CreateImage(scene, "ScoreWidget", &canvas,
                               TopLeft({700, TopBarHeight - Margin}, {Margin, -Margin}), nullptr,
                               PanelTint)
            .GetGameObject();

    const Sprite* calm = TemplateArt::Find(atlas, "mascot");
    Gui::Image& mascot = UiFactory::CreateImage(
        scene, "Mascot", &root, RectLayout::Pinned({0, 0.5f}, {230, 230}, {130, 0}), calm);
    auto& cheer = mascot.GetGameObject().AddComponent<Anim::Animator>();
    cheer.AddClip(std::string(ScoreWidget::HappyTrigger),
                  HappyClip(mascot, calm, TemplateArt::Find(atlas, "mascot_happy")));

    Gui::Label& score =
        Text(scene, "ScoreText", &root, TopLeft({420, 90}, {250, -28}), 72, ArtPalette::Gold);
    score.Alignment = Gui::TextAlignment::Left;

    // The pivot lies StarOffset right of the left edge: ScoreWidget's placement rule.
    RectLayout bar = TopLeft(BarSize, {250, -170});
    // Moving the pivot alone would shift the bar, so the position moves by the same amount. The
    // bar still runs from 250 to 650 across and from 170 to 210 down, with its middle at 190.
    bar.Pivot = {ScoreWidget::StarOffset / BarSize.X, 0.5f};
    bar.AnchoredPosition = {250 + ScoreWidget::StarOffset, -170 - BarSize.Y / 2};
    UiFactory::CreateImage(scene, "ProgressBarBackground", &root, bar,
                           TemplateArt::Find(atlas, "progress_bar_bg"));
    // Shares the background's layout exactly and is created after it, so it is drawn on top; the
    // stars come later still and lie over both.
    Gui::Image& fill = UiFactory::CreateImage(scene, "ProgressBar", &root, bar,
                                              TemplateArt::Find(atlas, "progress_bar_fill"));

    auto& widget = root.AddComponent<ScoreWidget>();
    // Two stars are made in statements of their own because C++ leaves the order of evaluating
    // arguments open. Made inside one call, they could end up as children in a different order.
    StarWidget& first = Star(scene, atlas, root, bar, 1);
    StarWidget& second = Star(scene, atlas, root, bar, 2);
    widget.SetStars(&first, &second, &Star(scene, atlas, root, bar, 3));
    widget.SetParts(&fill, &score, &cheer);
    return widget;
}

// A band across the middle of the board (the area the screen's fit lays over
// it), letting every touch through to the board.
GameObject& BuildLastMoveBanner(Scene& scene)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "LastMoveCanvas", HudSortingOrder + 1).GetGameObject();
    // An invisible frame that Build registers with the fit as the board's rectangle. It stays
    // active while the banner inside it is switched on and off.
    Gui::Image& board = UiFactory::CreateImage(scene, "LastMoveArea", &canvas,
                                               RectLayout::Stretch(), nullptr, Color{0, 0, 0, 0});
    board.RaycastTarget = false;
    GameObject* area = &board.GetGameObject();
    // The anchors are fractions of the board, so the band grows with it: on a board 1000 units
    // square it is 920 wide and 160 high.
    RectLayout band = RectLayout::Stretch();
    band.AnchorMin = {0.04f, 0.42f};
    band.AnchorMax = {0.96f, 0.58f};
    Gui::Image& panel =
        UiFactory::CreateImage(scene, "LastMoveBanner", area, band, nullptr, LastMoveTint);
    panel.RaycastTarget = false;
    panel.GetGameObject().AddComponent<Gui::CanvasGroup>().BlocksPointer = false;
    Text(scene, "LastMoveLabel", &panel.GetGameObject(), RectLayout::Stretch(16, 0, 16, 0), 64)
        .SetText(Tr(MovesWarning::LastMoveText));
    panel.GetGameObject().SetActive(false);
    return panel.GetGameObject();
}

// Also makes the last-move banner on its own canvas, which Build looks up right after this call.
// The returned object is the moves panel, not its canvas.
GameObject& BuildMoves(Scene& scene, SpriteAtlas& atlas)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "MovesCanvas", HudSortingOrder).GetGameObject();
    RectLayout layout = RectLayout::Pinned({1, 1}, {320, 170}, {-Margin, -84});
    layout.Pivot = {1, 1};
    GameObject& banner = UiFactory::CreateImage(scene, "MovesLeftBanner", &canvas, layout,
                                                TemplateArt::Find(atlas, "moves_banner"))
                             .GetGameObject();
    // Stands outside the banner: 50 high and centred 30 above its top edge, it covers 5 to 55
    // above it. The banner's rectangle in the layout needs that much room overhead.
    Text(scene, "Caption", &banner, RectLayout::Pinned({0.5f, 1}, {320, 50}, {0, 30}), 40)
        // TRANSLATORS: the caption over the number of moves left.
        .SetText(Tr("Moves"));
    Gui::Label& amount =
        Text(scene, "AmountLabel", &banner, RectLayout::Pinned({0.5f, 0.5f}, {200, 90}, {0, 4}), 76,
             ArtPalette::Ink);
    amount.Effect = Gui::TextEffect::None;
    // MovesWarning needs both the number and the hidden banner, so they are connected here, where
    // both are at hand.
    auto& warning = banner.AddComponent<MovesWarning>();
    warning.Amount = &amount;
    warning.Banner = &BuildLastMoveBanner(scene);
    return banner;
}

GoalsWidget& BuildGoals(Scene& scene, SpriteAtlas& atlas)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "GoalsCanvas", HudSortingOrder).GetGameObject();
    RectLayout layout = RectLayout::Pinned({0.5f, 1}, {1080 - 2 * Margin, GoalsPanelHeight},
                                           {0, -TopBarHeight - 10});
    layout.Pivot = {0.5f, 1};
    GameObject& root =
        UiFactory::CreateImage(scene, "GoalsWidget", &canvas, layout, nullptr, PanelTint)
            .GetGameObject();
    // Goals are not placed by hand: the widget gets a prefab, and the row centres whatever
    // children the panel has, 40 apart.
    auto& row = root.AddComponent<Gui::LayoutGroup>();
    row.Axis = Gui::LayoutAxis::Horizontal;
    row.Spacing = 40;
    row.ChildAlignment = {0.5f, 0.5f};
    auto& widget = root.AddComponent<GoalsWidget>();
    widget.GoalPrefab = GoalPrefab(atlas);
    widget.SetFlights(&BuildGoalFlights(scene, canvas));
    return widget;
}

namespace
{

// The bar is 170 units high; the fit gives it its place under the board.
constexpr float PowerupCell = 160.0f;
// Smaller than the 160 cell by 16 on each side, which leaves the picture clear of the cell's edge.
constexpr float PowerupIcon = 128.0f;
constexpr float BadgeSize = 64.0f;

// The picture, and over it the pressable part with the count badge in its
// lower right corner.
PowerupButton& PowerupCellOf(Scene& scene, SpriteAtlas& atlas, GameObject& bar, PowerupType type)
{
    // The object's name comes from EnumNames, the same table PowerupButtonPath reads, so the two
    // agree as long as the enum's values count up from zero in the table's order.
    GameObject& root = UiFactory::CreateObject(
        scene, std::string(EnumNames<PowerupType>::Members[std::size_t(type)]), &bar,
        RectLayout::Pinned({0.5f, 0.5f}, {PowerupCell, PowerupCell}));
    auto& button = root.AddComponent<PowerupButton>();
    button.Type = type;
    button.LockedSprite = TemplateArt::Find(atlas, "icon_lock");
    button.MoreSprite = TemplateArt::Find(atlas, "badge_more");
    button.AmountSprite = TemplateArt::Find(atlas, "badge_amount");
    button.PowerupImage = &UiFactory::CreateImage(
        scene, "Picture", &root, RectLayout::Pinned({0.5f, 0.5f}, {PowerupIcon, PowerupIcon}));
    button.PowerupImage->RaycastTarget = false;
    // Fully transparent, but still the part that takes the tap; it fills the cell and lies over
    // the picture, which is no pointer target.
    Gui::Button& pressable = UiFactory::CreateButton(scene, "Button", &root, RectLayout::Stretch(),
                                                     nullptr, Color::FromBytes(0, 0, 0, 0));
    pressable.OnClick.AddListener([&button] { button.OnButtonPressed(); });
    button.Button = &pressable.GetGameObject();
    // With its pivot in the lower right corner, the badge covers 90 to 154 across and 6 to 70 up
    // in the 160 cell. As a child of the button object it is shown and hidden together with it.
    RectLayout badge = RectLayout::Pinned({1, 0}, {BadgeSize, BadgeSize}, {-6, 6});
    badge.Pivot = {1, 0};
    button.ButtonImage = &UiFactory::CreateImage(scene, "Badge", button.Button, badge);
    button.ButtonImage->RaycastTarget = false;
    button.AmountText =
        &Text(scene, "Amount", &button.ButtonImage->GetGameObject(), RectLayout::Stretch(), 38);
    return button;
}

} // namespace

// Builds the path from names alone and does not look at the scene, so it gives a result even when
// no bar has been built.
std::string PowerupButtonPath(PowerupType type)
{
    return fmt::format("PowerupsCanvas/BuyPowerupsWidget/{}/Button",
                       EnumNames<PowerupType>::Members[std::size_t(type)]);
}

BuyPowerupsWidget& BuildPowerups(Scene& scene, SpriteAtlas& atlas, GameScreen& screen)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "PowerupsCanvas", HudSortingOrder).GetGameObject();
    GameObject& root = UiFactory::CreateImage(scene, "BuyPowerupsWidget", &canvas,
                                              RectLayout::Stretch(), nullptr, PanelTint)
                           .GetGameObject();
    auto& row = root.AddComponent<Gui::LayoutGroup>();
    row.Axis = Gui::LayoutAxis::Horizontal;
    row.Spacing = 40;
    row.ChildAlignment = {0.5f, 0.5f};
    auto& widget = root.AddComponent<BuyPowerupsWidget>();
    widget.Screen = &screen;
    // The index serves as the PowerupType, as the row in Powerups and as the slot in both of the
    // widget's arrays, so these must keep one order. The cells take n · 160 + (n - 1) · 40 units:
    // four need 760.
    for (std::size_t type = 0; type < widget.Buttons.size(); ++type)
    {
        widget.BoosterSprites[type] = TemplateArt::Find(atlas, std::string(Powerups[type].Art));
        widget.Buttons[type] = &PowerupCellOf(scene, atlas, root, PowerupType(type));
    }
    return widget;
}

Gui::Label& BuildLevelLabel(Scene& scene)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "LevelCanvas", HudSortingOrder).GetGameObject();
    Gui::Label& label =
        Text(scene, "LevelLabel", &canvas, TopLeft({320, 90}, {Margin, -Margin}), 44);
    // Clears the "0" that Text starts with, so no wrong level number shows before the screen sets
    // the real one.
    label.SetText("");
    return label;
}

// Build does not register this canvas with the fit, unlike its other parts. The label is anchored
// to the lower left corner, so its position counts from there.
void BuildMoveScore(Scene& scene)
{
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, "MoveScoreCanvas", HudSortingOrder + 1).GetGameObject();
    Gui::Label& label = Text(scene, "MoveScore", &canvas, RectLayout::Pinned({0, 0}, {360, 110}),
                             72, ArtPalette::Gold);
    canvas.AddComponent<MoveScorePopup>().SetLabel(&label);
}

// Centred on the board, which stands beside the HUD in a landscape window.
GameObject& BuildShuffleNotice(Scene& scene)
{
    // The canvas is named with the constant that ShuffleBoardSystem declares, which keeps the two
    // in step.
    GameObject& canvas = UiFactory::CreateCanvas(scene, std::string(ShuffleBoardSystem::NoticePath),
                                                 HudSortingOrder + 1)
                             .GetGameObject();
    GameObject& area = UiFactory::CreateObject(scene, "NoticeArea", &canvas, RectLayout::Stretch());
    // Across, the anchors make the notice 92% of the board's width and the size adds 0 to that;
    // its height stays at 160 whatever the board's size.
    RectLayout band = RectLayout::Pinned({0.5f, 0.5f}, {0, 160});
    band.AnchorMin.X = 0.04f;
    band.AnchorMax.X = 0.96f;
    GameObject& panel =
        UiFactory::CreateImage(scene, "NoticePanel", &area, band, nullptr, PanelTint)
            .GetGameObject();
    Text(scene, "NoticeLabel", &panel, RectLayout::Stretch(16, 0, 16, 0), 56)
        .SetText(Tr(ShuffleBoardSystem::NoticeText));
    // The whole canvas is hidden, yet the area is returned: the fit needs the part to lay over the
    // board, not the switch that shows it.
    canvas.SetActive(false);
    return area;
}

// Expected once for a scene: each call makes a new fit and a new set of canvases with the same
// names, and lookups by path could then not tell them apart.
void Build(Scene& scene, SpriteAtlas& atlas, GameScreen& screen)
{
    auto& fit = scene.CreateObject("ScreenFit").AddComponent<GameScreenFit>();
    fit.ClipOrders(SortingOrders::BoardBackground, SortingOrders::SelectionLine);
    const auto fill = [&fit](GameObject& panel, ScreenRect GameScreenLayout::*rect)
    { Fill(fit, panel, rect); };
    ScoreWidget& score = BuildScore(scene, atlas);
    screen.SetScoreWidget(&score);
    fill(score.GetGameObject(), &GameScreenLayout::ScorePanel);
    fill(BuildMoves(scene, atlas), &GameScreenLayout::MovesBanner);
    // Must follow BuildMoves, which creates this object; earlier the lookup would have nothing to
    // find and the dereference would fail.
    fill(*scene.Find(LastMoveAreaPath), &GameScreenLayout::Board);
    GoalsWidget& goals = BuildGoals(scene, atlas);
    screen.SetGoalsWidget(&goals);
    fill(goals.GetGameObject(), &GameScreenLayout::GoalPanel);
    Gui::Label& level = BuildLevelLabel(scene);
    screen.SetLevelLabel(&level);
    fill(level.GetGameObject(), &GameScreenLayout::LevelLabel);
    BuyPowerupsWidget& powerups = BuildPowerups(scene, atlas, screen);
    screen.SetBuyPowerupsWidget(&powerups);
    fill(powerups.GetGameObject(), &GameScreenLayout::PowerupBar);
    BuildMoveScore(scene);
    fill(BuildShuffleNotice(scene), &GameScreenLayout::Board);
}

void FitControls(Scene& scene)
{
    auto* fit = scene.FindObjectOfType<GameScreenFit>();
    // A scene without this HUD has no fit, and its controls then keep the places they were built
    // with.
    if (!fit)
        return;
    const std::pair<const char*, ScreenRect GameScreenLayout::*> controls[] = {
        {"ControlsCanvas/Pause", &GameScreenLayout::PauseButton},
        {"ControlsCanvas/Exit", &GameScreenLayout::ExitButton},
        {"ControlsCanvas/Lives", &GameScreenLayout::LivesCounter},
        {"ControlsCanvas/Coins", &GameScreenLayout::CoinsCounter},
        // While a powerup waits for its target the hint stands in for the
        // goals, dimmed and no target, so it never lies over the board.
        {"PowerupCanvas/Hint", &GameScreenLayout::GoalPanel},
        {"PowerupCanvas/Dim", &GameScreenLayout::Board},
    };
    for (const auto& [path, rect] : controls)
    {
        // A control that the scene lacks is skipped, so a scene with just some of them still gets
        // those fitted.
        if (GameObject* control = scene.Find(path))
            Fill(*fit, *control, rect);
    }
}

} // namespace Quillaby::GameHud
