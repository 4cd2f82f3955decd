/*
 * Builds the object trees of two popups, the start of a level and the settings, from code.
 * RegisterAll gives PopupTemplates one callback for each, and a callback fills the root object it
 * is handed. Both builders follow the same path: lay down the card, add the popup's component,
 * create the widgets, store pointers to them in the component's fields, and connect presses and
 * value changes to the component's methods. The small helpers between them give the settings rows
 * one shape, a caption on the left and a switch or a choice pill on the right at the same height.
 */
#include "app/MetaPopupTemplates.h"

#include "app/ArtPalette.h"
#include "app/GameHud.h"
#include "app/GamePopupTemplates.h"
#include "app/PopupTemplates.h"
#include "app/ScreenScenes.h"
#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "meta/SettingsPopup.h"
#include "meta/StartGamePopup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Translation.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTransition.h"

#include <functional>
#include <string>

namespace Quillaby::MetaPopupTemplates
{

using namespace Platform;
using Gui::RectLayout;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr float StarSide = 150;
constexpr Vector2 SwitchSize{220, 96};
constexpr Vector2 ChoiceSize{300, 96};
// The controls' centre, from the card's right edge.
constexpr float ControlX = -220;
// Every row's caption: one size and one left edge; a long one takes two lines.
constexpr float CaptionLeft = 70;
// On the 860 wide settings card this box runs from 70 to 470, and the widest control, 300 centred
// at 640, starts at 490. That leaves 20 between them, so widening either one soon makes them
// overlap.
constexpr Vector2 CaptionBox{400, 140};
constexpr float CaptionSize = 44;
constexpr Render::Color SwitchTrack = Render::Color::FromBytes(0x2B, 0x1E, 0x4A, 90);
constexpr Render::Color SwitchOn = Render::Color::FromBytes(0x4F, 0xCC, 0x45);

// Sets the text effect to None whatever UiKit::Text chose, so text on the card is plain ink.
Gui::Label& CardText(GameObject& parent, const std::string& name, const RectLayout& layout,
                     const std::string& text, float size)
{
    Gui::Label& label = UiKit::Text(parent, name, layout, text, size, UiKit::Ink);
    label.Effect = Gui::TextEffect::None;
    return label;
}

// The title and the moves label are created with empty text and handed over through levelText and
// movesText, since one template serves whichever level is started.
void StartGame(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {880, 1000});
    auto& popup = root.AddComponent<StartGamePopup>();
    popup.levelText = &UiKit::PopupTitle(root, "");
    popup.enabledStarSprite = TemplateArt::Find(atlas, "star_lit");
    // Addresses of the popup's three pointer fields, so that the loop can fill them by index.
    Gui::Image** stars[] = {&popup.star1Image, &popup.star2Image, &popup.star3Image};
    for (int i = 0; i < 3; ++i)
    {
        // Only the middle star is raised. With a side of 150 and a gap of 20 the stars land at
        // (-170, -270), (0, -240) and (170, -270) from the middle of the card's top edge.
        const float lift = i == 1 ? 30.0f : 0.0f;
        Gui::Image& star = UiFactory::CreateImage(
            root.GetScene(), "Star" + std::to_string(i + 1), &root,
            RectLayout::Pinned({0.5f, 1}, {StarSide, StarSide},
                               {float(i - 1) * (StarSide + 20), -270 + lift}),
            TemplateArt::Find(atlas, "star_unlit"));
        star.RaycastTarget = false;
        *stars[i] = &star;
    }
    CardText(root, "GoalsTitle", RectLayout::Pinned({0.5f, 1}, {700, 70}, {0, -400}), Tr("Goals"),
             54);
    // The popup receives the icons, an empty row and the item prefab; no goal item is made here.
    popup.sprites = GameHud::GoalIcons(atlas);
    popup.goalGroup =
        &GamePopupTemplates::Row(root, "GoalGroup", 570, GamePopupTemplates::GoalItemHeight);
    popup.goalPrefab = GamePopupTemplates::GoalItemPrefab();
    popup.movesText =
        &CardText(root, "Moves", RectLayout::Pinned({0.5f, 1}, {700, 64}, {0, -730}), "", 48);
    popup.playButton =
        &UiKit::WideButton(atlas, root, "Play", {0.5f, 0}, {0, 150}, "button_green", Tr("Play"));
    // The listener keeps a reference to the component, which sits on the same root the button is
    // built under.
    popup.playButton->OnClick.AddListener([&popup] { popup.OnPlayButtonPressed(); });
    UiKit::PopupCloseButton(atlas, root).OnClick.AddListener([&popup] { popup.Close(); });
    // Only configured here: nothing in this function starts the transition.
    auto& transition = root.AddComponent<ScreenTransition>();
    transition.Scene = ScreenScenes::GameSceneName;
    transition.Duration = ScreenScenes::FadeSeconds;
    transition.Color = ArtPalette::Ink;
}

// A pill that flips between off (left) and on (right) when pressed: the
// button takes the tap, the slider under it only shows the position.
Gui::Slider& Switch(SpriteAtlas& atlas, GameObject& card, const std::string& name, float y)
{
    // The colour has alpha 0, so only the slider is seen. The button still spans 220 x 96, a
    // larger target than the 160 x 36 slider inside it.
    AnimatedButton& button =
        UiKit::PlainButton(card, name, RectLayout::Pinned({1, 1}, SwitchSize, {ControlX, y}),
                           Render::Color{0, 0, 0, 0});
    Gui::Slider& slider =
        UiFactory::CreateSlider(card.GetScene(), "Slider", &button.GetGameObject(),
                                RectLayout::Pinned({0.5f, 0.5f}, {SwitchSize.X - 60, 36}),
                                SwitchTrack, SwitchOn, Render::Color::White());
    // Whole steps keep the value on 0 or 1, which the flip below counts on.
    slider.WholeNumbers = true;
    slider.Interactable = false;
    // The slider lies over its parent button, so its background, fill and handle must let a press
    // through or the button would not get it.
    for (Gui::Image* part :
         {slider.GetComponent<Gui::Image>(), slider.Fill->GetComponent<Gui::Image>(),
          slider.Handle->GetComponent<Gui::Image>()})
        part->RaycastTarget = false;
    slider.Handle->GetComponent<Gui::Image>()->Sprite = TemplateArt::Find(atlas, "switch_knob");
    // 1 - 0 gives 1 and 1 - 1 gives 0. The change goes through SetValue so that SwitchRow's
    // OnValueChanged listener runs.
    button.OnClick.AddListener([&slider] { slider.SetValue(1 - slider.Value()); });
    return slider;
}

// Pinned is given the box's centre, so the left edge at 70 becomes 70 + 400 / 2 = 270. `y` is the
// row's centre measured from the card's top edge, negative downwards, and the row's control uses
// the same value.
void RowCaption(GameObject& card, const std::string& name, const std::string& caption, float y)
{
    Gui::Label& label =
        CardText(card, name + "Label",
                 RectLayout::Pinned({0, 1}, CaptionBox, {CaptionLeft + CaptionBox.X / 2, y}),
                 caption, CaptionSize);
    label.Alignment = Gui::TextAlignment::Left;
    label.Wrap = true;
}

// A caption and its switch; `changed` runs when a press flips it.
void SwitchRow(SpriteAtlas& atlas, GameObject& card, const std::string& name,
               const std::string& caption, float y, Gui::Slider*& slider,
               std::function<void()> changed)
{
    RowCaption(card, name, caption, y);
    // `slider` refers to the popup's own field, which is therefore set before the listener that
    // may need it is attached.
    slider = &Switch(atlas, card, name + "Switch", y);
    slider->OnValueChanged.AddListener([changed = std::move(changed)](float) { changed(); });
}

// A caption and a pill naming the current choice; a press moves to the next one.
Gui::Label& ChoiceRow(GameObject& card, const std::string& name, const std::string& caption,
                      const std::string& choice, float y, std::function<void()> pressed)
{
    RowCaption(card, name, caption, y);
    AnimatedButton& button = UiKit::PlainButton(
        card, name, RectLayout::Pinned({1, 1}, ChoiceSize, {ControlX, y}), SwitchTrack);
    button.OnClick.AddListener(std::move(pressed));
    // Ink on the pill, as the captions beside it; a long choice takes two lines.
    Gui::Label& label =
        CardText(button.GetGameObject(), "Caption", RectLayout::Stretch(16, 0, 16, 0), choice, 44);
    label.Wrap = true;
    label.MinFontScale = UiKit::ReadableFontScale;
    return label;
}

constexpr float ResetButtonWidth = 620;

// The six rows run from -250 to -950 in steps of 140, the height of CaptionBox, so captions of two
// lines meet but do not overlap. A new row has to keep that step and push down what follows: the
// last caption ends at -1020, where the 80 high reset message begins.
void Settings(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 1300});
    auto& popup = root.AddComponent<SettingsPopup>();
    UiKit::PopupTitle(root, Tr("Settings"));
    SwitchRow(atlas, root, "Sound", Tr("Sound"), -250, popup.soundSlider,
              [&popup] { popup.OnSoundSliderValueChanged(); });
    SwitchRow(atlas, root, "Music", Tr("Music"), -390, popup.musicSlider,
              [&popup] { popup.OnMusicSliderValueChanged(); });
    SwitchRow(atlas, root, "Hints", Tr("Hints"), -530, popup.hintSlider,
              [&popup] { popup.OnHintSliderValueChanged(); });
    // The returned label is not kept: this pill's text comes from the translation and is set here
    // once.
    ChoiceRow(root, "Language", Tr("Language"),
              // TRANSLATORS: the name of your language, in your language ("Deutsch", "Français").
              Tr("English"), -670, [&popup] { popup.OnLanguageButtonPressed(); });
    // Starts empty, so the label is kept for the popup to fill.
    popup.textSizeText = &ChoiceRow(root, "TextSize", Tr("Text size"), "", -810,
                                    [&popup] { popup.OnTextSizeButtonPressed(); });
    SwitchRow(atlas, root, "ReduceMotion", Tr("Reduce motion"), -950, popup.reduceMotionSlider,
              [&popup] { popup.OnReduceMotionSliderValueChanged(); });
    AnimatedButton& reset = UiKit::WideButton(atlas, root, "ResetProgress", {0.5f, 0}, {0, 150},
                                              "button_red", Tr(SettingsPopup::ResetTitle));
    // Wider than the other popups' buttons: the caption says what it resets.
    reset.GetComponent<Gui::RectTransform>()->Layout.SizeDelta.X = ResetButtonWidth;
    popup.resetProgressButton = &reset;
    popup.resetProgressImage = reset.GetComponent<Gui::Image>();
    popup.resetProgressDisabledSprite = TemplateArt::Find(atlas, "button_grey");
    reset.OnClick.AddListener([&popup] { popup.OnResetProgressButtonPressed(); });
    // Between the last row and the button.
    popup.resetDoneText =
        &CardText(root, "ResetDone", RectLayout::Pinned({0.5f, 1}, {760, 80}, {0, -1060}), "", 44);
    // The message starts hidden; the popup holds the pointer with which to show it.
    popup.resetDoneText->GetGameObject().SetActive(false);
    UiKit::PopupCloseButton(atlas, root).OnClick.AddListener([&popup] { popup.Close(); });
}

} // namespace

// The callbacks hold the atlas by reference, so it must stay alive for as long as one of them can
// run.
void RegisterAll(Resources& resources, SpriteAtlas& atlas)
{
    PopupTemplates::Register(resources, StartGamePopup::Name,
                             [&atlas](GameObject& root) { StartGame(atlas, root); });
    PopupTemplates::Register(resources, SettingsPopup::Name,
                             [&atlas](GameObject& root) { Settings(atlas, root); });
}

} // namespace Quillaby::MetaPopupTemplates
