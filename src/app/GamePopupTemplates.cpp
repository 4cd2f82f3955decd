/*
 * Builds the popups of the game screen in code and registers each as a template under the name its
 * popup class declares. A builder gets an empty root, puts the card on it, adds the popup
 * component, then makes the labels, rows and buttons and stores in the component's fields those it
 * will fill in later. Buttons call back into the same component, so the popup's logic stays in its
 * class and the looks stay here. The builders run after RegisterAll has returned and hold the
 * atlas and the configuration by reference, so both must outlive the registered templates.
 */
#include "app/GamePopupTemplates.h"

#include "app/ArtPalette.h"
#include "app/GameHud.h"
#include "app/PopupTemplates.h"
#include "app/ScreenScenes.h"
#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "game/EndGameAwardPopup.h"
#include "game/EndGameGoalItem.h"
#include "game/LevelGoalsPopup.h"
#include "game/LosePopup.h"
#include "game/OutOfMovesPopup.h"
#include "game/PausePopup.h"
#include "game/WinCelebration.h"
#include "game/WinPopup.h"
#include "meta/CoinsSystem.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "sound/PlaySound.h"
#include "ui/AnimatedButton.h"
#include "ui/GoalItem.h"
#include "ui/ScreenTransition.h"
#include "ui/SpriteSwapper.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace Quillaby::GamePopupTemplates
{

using namespace Platform;
using Gui::RectLayout;
using Render::Sprite;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

namespace
{

// The goals row in LevelGoals takes its height from here, so row and items change together.
constexpr Vector2 GoalItemSize{170, GoalItemHeight};
// Also the width of a result item and of the text under it, which is why that text may need two
// lines.
constexpr float ResultIconSide = 150;
// Under the icon, room for two lines of how many are left.
constexpr float ResultLeftHeight = 90;
// Nearly opaque (220 of 255), so the light card hardly shows through behind the stars.
constexpr Render::Color StarsPanelTint = Render::Color::FromBytes(0x2B, 0x1E, 0x4A, 220);

// For pictures that are there to be seen: they take no pointer hits, so they never cover a button.
// The sprite may be null when a component sets it later.
Gui::Image& Picture(GameObject& parent, const std::string& name, const RectLayout& layout,
                    const Sprite* sprite)
{
    Gui::Image& image = UiFactory::CreateImage(parent.GetScene(), name, &parent, layout, sprite);
    image.RaycastTarget = false;
    return image;
}

// Dark text on the light card.
Gui::Label& CardText(GameObject& parent, const std::string& name, const RectLayout& layout,
                     const std::string& text, float size)
{
    // The text effect is turned off because the letters are already dark on a light ground;
    // UiKit::Text is used directly where gold or light text keeps its effect.
    Gui::Label& label = UiKit::Text(parent, name, layout, text, size, UiKit::Ink);
    label.Effect = Gui::TextEffect::None;
    label.RaycastTarget = false;
    return label;
}

// Prepares the change to the map with the same scene, duration and colour as the one on the game
// screen, but does not start it. The win, lose and pause popups carry one; the out-of-moves popup
// does not.
ScreenTransition& ToMap(GameObject& object)
{
    auto& transition = object.AddComponent<ScreenTransition>();
    transition.Scene = ScreenScenes::MapSceneName;
    transition.Duration = ScreenScenes::FadeSeconds;
    transition.Color = ArtPalette::Ink;
    return transition;
}

// The icon with a tick or a cross over its lower right corner, and under it
// how many are left.
float ResultItemHeight(bool saysLeft)
{
    // 240 with the text and 150 without. The rows that hold these items call this too, so the row
    // and its items agree.
    return ResultIconSide + (saysLeft ? ResultLeftHeight : 0);
}

// `saysLeft`: the popup may show goals not met (the lose and out-of-moves
// popups; a win's goals are all met).
Prefab ResultItemPrefab(SpriteAtlas& atlas, bool saysLeft)
{
    // The builder copies the two sprite pointers and the flag, since it runs after this function's
    // locals are gone.
    const Sprite* tick = TemplateArt::Find(atlas, "tick");
    const Sprite* cross = TemplateArt::Find(atlas, "cross");
    return {"EndGameGoalItem", [tick, cross, saysLeft](GameObject& root)
            {
                root.AddComponent<Gui::RectTransform>().Layout =
                    RectLayout::Pinned({0.5f, 0.5f}, {ResultIconSide, ResultItemHeight(saysLeft)});
                // Pinned to the top with its centre 75 down, so the icon keeps its place whether
                // or not there is text below it.
                GameObject& picture = UiFactory::CreateObject(
                    root.GetScene(), "Picture", &root,
                    RectLayout::Pinned({0.5f, 1}, {ResultIconSide, ResultIconSide},
                                       {0, -ResultIconSide / 2}));
                Gui::Image& icon =
                    Picture(picture, "Icon", RectLayout::Stretch(10, 10, 10, 10), nullptr);
                // Tick and cross share this place. The badge covers 82 to 158 across and -8 to 68
                // up in the 150 square, so it sticks out of the corner by 8.
                const RectLayout badge = RectLayout::Pinned({1, 0}, {76, 76}, {-30, 30});
                Gui::Image& tickImage = Picture(picture, "Tick", badge, tick);
                Gui::Image& crossImage = Picture(picture, "Cross", badge, cross);
                Gui::Label* left = nullptr;
                // The label is 84 high and centred 45 above the bottom, which leaves 3 units free
                // on either side of it in its 90 high band. Without `saysLeft` the pointer stays
                // null, and SetParts has to cope with that.
                if (saysLeft)
                {
                    // Two lines where a language's words are long.
                    left = &CardText(root, "Left",
                                     RectLayout::Pinned({0.5f, 0},
                                                        {ResultIconSide, ResultLeftHeight - 6},
                                                        {0, ResultLeftHeight / 2}),
                                     "", 38);
                    left->Wrap = true;
                    left->MinFontScale = UiKit::ReadableFontScale;
                }
                root.AddComponent<EndGameGoalItem>().SetParts(&icon, &tickImage, &crossImage, left);
            }};
}

// The popup component gets the row and the prefab and fills the row itself; no button is made
// here, so closing does not depend on one.
void LevelGoals(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {880, 560});
    auto& popup = root.AddComponent<LevelGoalsPopup>();
    UiKit::PopupTitle(root, Tr("Goals"));
    popup.sprites = GameHud::GoalIcons(atlas);
    popup.goalGroup = &Row(root, "GoalGroup", 290, GoalItemSize.Y);
    popup.goalPrefab = GoalItemPrefab();
    CardText(root, "Hint", RectLayout::Pinned({0.5f, 0}, {760, 70}, {0, 80}),
             Tr("Collect them all!"), 48);
}

// The score line and the goal results, shared by the win and lose cards.
void EndGameBody(SpriteAtlas& atlas, GameObject& root, EndGamePopup& popup, float top,
                 bool saysLeft)
{
    // `top` is the distance from the card's top edge to the middle of this caption, and the score
    // and the goals hang from it. For the win card, 470 puts the score at 550 and the goals at
    // 710.
    CardText(root, "ScoreCaption", RectLayout::Pinned({0.5f, 1}, {600, 60}, {0, -top}), Tr("Score"),
             48);
    popup.scoreText =
        &UiKit::Text(root, "Score", RectLayout::Pinned({0.5f, 1}, {600, 100}, {0, -top - 80}), "0",
                     84, ArtPalette::Gold);
    popup.scoreText->RaycastTarget = false;
    // The taller items need the row 15 lower. On the lose card (`top` 190) the score ends 320 down
    // and the 240 high row starts at 325; with 240 instead of 255 it would start at 310 and
    // overlap the score.
    popup.goalGroup =
        &Row(root, "GoalGroup", top + (saysLeft ? 255 : 240), ResultItemHeight(saysLeft));
    popup.endGameGoalWidgetPrefab = ResultItemPrefab(atlas, saysLeft);
    // `popup` is itself a reference, so the listener refers to the component and not to this
    // function's parameter. The component sits on the root above the button.
    UiKit::WideButton(atlas, root, "Replay", {0.5f, 0}, {-200, 130}, "button_blue", Tr("Replay"))
        .OnClick.AddListener([&popup] { popup.OnReplayButtonPressed(); });
    // "Close": the way back to the map.
    UiKit::WideButton(atlas, root, "Close", {0.5f, 0}, {200, 130}, "button_green",
                      // TRANSLATORS: the button that goes back to the map of levels.
                      Tr("Map"))
        .OnClick.AddListener([&popup] { popup.OnCloseButtonPressed(); });
    ToMap(root);
}

// The number of tints is also the number of confetti emitters, and Confetti spreads them by it, so
// adding a colour needs no other change.
constexpr Render::Color ConfettiTints[] = {
    Render::Color::FromBytes(0xFF, 0x5C, 0x8A), Render::Color::FromBytes(0x4F, 0xC3, 0xF7),
    Render::Color::FromBytes(0x8B, 0xE0, 0x4E), Render::Color::FromBytes(0xFF, 0xD5, 0x4F)};

// Thrown up from above the card's top edge, spread along it, to fall over it.
Anim::ParticleSystem& Confetti(GameObject& root, const Sprite* sprite, Render::Color tint,
                               std::size_t index)
{
    // Places the emitters evenly around the middle: with four tints the factors are -0.375,
    // -0.125, 0.125 and 0.375, which gives -262.5, -87.5, 87.5 and 262.5 units.
    const float x = (float(index) + 0.5f) / float(std::size(ConfettiTints)) - 0.5f;
    GameObject& emitter =
        UiFactory::CreateObject(root.GetScene(), "Confetti" + std::to_string(index + 1), &root,
                                RectLayout::Pinned({0.5f, 1}, {10, 10}, {x * 700.0f, 40}));
    auto& burst = emitter.AddComponent<Anim::ParticleSystem>();
    // A piece thrown straight up at 700 climbs about 272 units in 0.78 seconds. The shortest
    // lifetime is 1.4, so the pieces are still alive while they come down.
    burst.Settings = {.Space = Anim::ParticleSpace::Canvas,
                      .Sprite = sprite,
                      .Count = 18,
                      .MinSpeed = 250.0f,
                      .MaxSpeed = 700.0f,
                      .Direction = 90.0f,
                      .Spread = 110.0f,
                      .Gravity = -900.0f,
                      .MinLifetime = 1.4f,
                      .MaxLifetime = 2.2f,
                      .StartSize = 1.4f,
                      .EndSize = 1.0f,
                      .Tint = tint};
    // A different seed for each emitter keeps the four bursts from being copies of one another.
    burst.SetSeed(std::uint32_t(index + 1));
    return burst;
}

// The order matters: stars and EndGameBody fill fields of the popup, and the celebration at the
// end is set up from those same fields.
void Win(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {900, 1160});
    auto& popup = root.AddComponent<WinPopup>();
    UiKit::PopupTitle(root, Tr("Level complete!"));
    const Sprite* lit = TemplateArt::Find(atlas, "star_lit");
    // The unlit socket reads on the HUD's dark panel, not on the light card.
    UiFactory::CreateImage(root.GetScene(), "StarsPanel", &root,
                           RectLayout::Pinned({0.5f, 1}, {760, 260}, {0, -320}), nullptr,
                           StarsPanelTint)
        .RaycastTarget = false;
    popup.disabledStarSprite = TemplateArt::Find(atlas, "star_unlit");
    for (int i = 0; i < 3; ++i)
    {
        // The middle star is larger and sits higher. The stars stand 220 apart, which leaves 10
        // units between the middle one (115 to each side) and the inner edges of the others (125
        // out).
        const bool middle = i == 1;
        const float side = middle ? 230.0f : 190.0f;
        Gui::Image& star =
            Picture(root, "Star" + std::to_string(i + 1),
                    RectLayout::Pinned({0.5f, 1}, {side, side},
                                       {float(i - 1) * 220, middle ? -300.0f : -330.0f}),
                    lit);
        // Stars are made with the lit sprite; the popup also has the unlit one, to put in place of
        // those not earned.
        popup.stars[std::size_t(i)] = &star;
        // A child of its own, so turning the particles off leaves the star shown.
        GameObject& burst = UiFactory::CreateObject(root.GetScene(), "Particles",
                                                    &star.GetGameObject(), RectLayout::Stretch());
        popup.starParticles[std::size_t(i)] = &GameHud::StarBurst(burst, lit);
    }
    EndGameBody(atlas, root, popup, 470, false);
    // In the band between the goals and the buttons.
    popup.starsText =
        &CardText(root, "StarsEarned", RectLayout::Pinned({0.5f, 1}, {760, 60}, {0, -845}), "", 46);
    // The goals end 785 down the card. The two lines take 815 to 875 and 880 to 940, and the
    // buttons are centred at 1160 - 130 = 1030.
    popup.bestText =
        &CardText(root, "Best", RectLayout::Pinned({0.5f, 1}, {760, 60}, {0, -910}), "", 46);
    // Has to come after the star loop and EndGameBody; before them the stars, bursts and score
    // label read here would not be set yet.
    auto& celebration = root.AddComponent<WinCelebration>();
    celebration.Stars = popup.stars;
    celebration.StarBursts = popup.starParticles;
    celebration.ScoreText = popup.scoreText;
    // The list's size is read before the new entry is added, so the emitters get the indexes 0, 1,
    // 2 and 3.
    for (const Render::Color tint : ConfettiTints)
        celebration.Confetti.push_back(&Confetti(root,
                                                 TemplateArt::Find(atlas, "particle_confetti"),
                                                 tint, celebration.Confetti.size()));
    // Stars and score are asked for when the popup opens, not while it is built, because the
    // result is not in the popup yet at this point.
    popup.OnOpen.AddListener([&popup, &celebration]
                             { celebration.Play(popup.EarnedStars(), popup.FinalScore()); });
}

void Lose(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {900, 900});
    auto& popup = root.AddComponent<LosePopup>();
    UiKit::PopupTitle(root, Tr("Level failed"));
    auto& sound = root.AddComponent<PlaySound>();
    // Tied to opening, so building the popup makes no sound.
    popup.OnOpen.AddListener([&sound] { sound.Play(LosePopup::RainSound); });
    EndGameBody(atlas, root, popup, 190, true);
}

// Unlike the win and lose cards, this one does not use EndGameBody: it has a price and a choice to
// buy or quit in place of the score and replay.
void OutOfMoves(SpriteAtlas& atlas, GameObject& root, const GameConfiguration& config)
{
    UiKit::PopupCard(atlas, root, {880, 1100});
    auto& popup = root.AddComponent<OutOfMovesPopup>();
    popup.gameConfig = &config;
    // Looked up while the popup is being built, so the service has to be registered by then.
    popup.coinsSystem = root.GetServices().Find<CoinsSystem>();
    UiKit::PopupTitle(root, Tr("Out of moves"));
    popup.numMovesText =
        &UiKit::Text(root, "NumMoves", RectLayout::Pinned({0.5f, 1}, {600, 160}, {0, -250}), "",
                     140, ArtPalette::Gold);
    popup.questionText =
        &CardText(root, "Question", RectLayout::Pinned({0.5f, 1}, {760, 90}, {0, -390}), "", 52);
    CardText(root, "Needed", RectLayout::Pinned({0.5f, 1}, {760, 60}, {0, -470}),
             // TRANSLATORS: over the goals not met yet, which the extra moves would be for.
             Tr("Still to collect:"), 42);
    // The row is 240 high and covers 510 to 750 down the card, between the caption that ends at
    // 500 and the price that starts at 770.
    popup.goalGroup = &Row(root, "GoalGroup", 630, ResultItemHeight(true));
    popup.goalPrefab = ResultItemPrefab(atlas, true);
    GameObject& price = UiFactory::CreateObject(
        root.GetScene(), "Price", &root, RectLayout::Pinned({0.5f, 0}, {320, 110}, {0, 275}));
    Picture(price, "Coin", RectLayout::Pinned({0, 0.5f}, {100, 100}, {50, 0}),
            TemplateArt::Find(atlas, "icon_coin"));
    // The border: the same text in dark, a little down and right of the gold one.
    popup.priceBorderText =
        &CardText(price, "PriceBorder", RectLayout::Stretch(114, -6, -6, 6), "", 80);
    // Made after the border and therefore drawn over it. The two are separate labels, so a new
    // price has to be written to both or the border shows the old one.
    popup.priceText =
        &UiKit::Text(price, "Price", RectLayout::Stretch(110, 0, 0, 0), "", 80, ArtPalette::Gold);
    popup.priceText->Effect = Gui::TextEffect::None;
    UiKit::WideButton(atlas, root, "Buy", {0.5f, 0}, {-200, 130}, "button_green", Tr("Buy"))
        .OnClick.AddListener([&popup] { popup.OnBuyButtonPressed(); });
    UiKit::WideButton(atlas, root, "Quit", {0.5f, 0}, {200, 130}, "button_red", Tr("Quit"))
        .OnClick.AddListener([&popup] { popup.OnQuitButtonPressed(); });
}

// The three buttons hang from the top, 160 apart, and the two switches stand 150 above the bottom,
// which is 790 down this 940 high card. A fourth button at 740 would run into them.
void Pause(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 940});
    auto& popup = root.AddComponent<PausePopup>();
    UiKit::PopupTitle(root, Tr("Paused"));
    UiKit::WideButton(atlas, root, "Continue", {0.5f, 1}, {0, -260}, "button_green", Tr("Continue"))
        .OnClick.AddListener([&popup] { popup.OnContinueButtonPressed(); });
    UiKit::WideButton(atlas, root, "Restart", {0.5f, 1}, {0, -420}, "button_blue", Tr("Restart"))
        .OnClick.AddListener([&popup] { popup.OnRestartButtonPressed(); });
    UiKit::WideButton(atlas, root, "Quit", {0.5f, 1}, {0, -580}, "button_red", Tr("Quit"))
        .OnClick.AddListener([&popup] { popup.OnQuitButtonPressed(); });
    popup.musicButton = &UiKit::Switch(
        atlas, root, "Music", RectLayout::Pinned({0.5f, 0}, {150, 150}, {-110, 150}), "music");
    // Relies on UiKit::Switch putting an AnimatedButton on the object it returns; the result is
    // used without a check, here and for the sound switch.
    popup.musicButton->GetComponent<AnimatedButton>()->OnClick.AddListener(
        [&popup] { popup.OnMusicButtonPressed(); });
    popup.soundButton = &UiKit::Switch(
        atlas, root, "Sound", RectLayout::Pinned({0.5f, 0}, {150, 150}, {110, 150}), "sound");
    popup.soundButton->GetComponent<AnimatedButton>()->OnClick.AddListener(
        [&popup] { popup.OnSoundButtonPressed(); });
    ToMap(root);
}

// The texts are fixed and there are no buttons, so the popup component is added without being
// given any parts.
void Award(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 480});
    root.AddComponent<EndGameAwardPopup>();
    UiKit::PopupTitle(root, Tr("Bonus!"));
    Picture(root, "Star", RectLayout::Pinned({0.5f, 0.5f}, {130, 130}, {0, 0}),
            TemplateArt::Find(atlas, "star_lit"));
    Gui::Label& message =
        CardText(root, "Message", RectLayout::Pinned({0.5f, 0}, {760, 130}, {0, 90}),
                 Tr("Moves left turn into boosters!"), 42);
    message.Wrap = true;
    message.MinFontScale = UiKit::ReadableFontScale;
}

} // namespace

// `y` is the distance from the card's top edge down to the row's middle, negated because positions
// grow upwards. The row is 800 wide: four items of 170 with gaps of 24 take 752, while five would
// take 946 and stick out.
GameObject& Row(GameObject& card, const std::string& name, float y, float height)
{
    GameObject& row = UiFactory::CreateObject(
        card.GetScene(), name, &card, RectLayout::Pinned({0.5f, 1}, {800, height}, {0, -y}));
    auto& layout = row.AddComponent<Gui::LayoutGroup>();
    layout.Axis = Gui::LayoutAxis::Horizontal;
    layout.Spacing = 24;
    layout.ChildAlignment = {0.5f, 0.5f};
    return row;
}

// The icon has no sprite and the amount is empty until GoalItem sets them. The icon takes the top
// 140 units and the amount the bottom 70, so they stay apart as long as GoalItemHeight is at least
// 210.
Prefab GoalItemPrefab()
{
    return {"GoalItem", [](GameObject& root)
            {
                root.AddComponent<Gui::RectTransform>().Layout =
                    RectLayout::Pinned({0.5f, 0.5f}, GoalItemSize);
                Gui::Image& icon = Picture(
                    root, "Icon", RectLayout::Pinned({0.5f, 1}, {140, 140}, {0, -70}), nullptr);
                Gui::Label& amount = UiKit::Text(
                    root, "Amount", RectLayout::Pinned({0.5f, 0}, {170, 70}, {0, 35}), "", 60);
                amount.RaycastTarget = false;
                root.AddComponent<GoalItem>().SetParts(&icon, &amount);
            }};
}

// Makes no popup itself; it stores one builder for each name. The configuration goes to the
// out-of-moves popup alone, which keeps a pointer to it.
void RegisterAll(Resources& resources, SpriteAtlas& atlas, const GameConfiguration& config)
{
    PopupTemplates::Register(resources, LevelGoalsPopup::Name,
                             [&atlas](GameObject& root) { LevelGoals(atlas, root); });
    PopupTemplates::Register(resources, WinPopup::Name,
                             [&atlas](GameObject& root) { Win(atlas, root); });
    PopupTemplates::Register(resources, LosePopup::Name,
                             [&atlas](GameObject& root) { Lose(atlas, root); });
    PopupTemplates::Register(resources, OutOfMovesPopup::Name,
                             [&atlas, &config](GameObject& root)
                             { OutOfMoves(atlas, root, config); });
    PopupTemplates::Register(resources, PausePopup::Name,
                             [&atlas](GameObject& root) { Pause(atlas, root); });
    PopupTemplates::Register(resources, EndGameAwardPopup::Name,
                             [&atlas](GameObject& root) { Award(atlas, root); });
}

} // namespace Quillaby::GamePopupTemplates
