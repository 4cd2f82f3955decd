/*
 * Builds the interface pieces that screens and popups share: texts, buttons, switches, canvases
 * and the parts of a popup card. Every button goes through the local Button helper, which makes an
 * image and adds the press animation and the AnimatedButton to the same object. Switch extends
 * RoundButton, and PopupCanvas extends WholeDesignCanvas. A popup is put together by calling
 * PopupCard on a root object and then adding the title and close button to it.
 */
#include "app/UiKit.h"

#include "app/PopupScaleIn.h"
#include "app/TemplateArt.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clips.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "ui/AnimatedButton.h"
#include "ui/Popup.h"
#include "ui/SpriteSwapper.h"

namespace Quillaby::UiKit
{

using namespace Platform;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr float TitleHeight = 120;

AnimatedButton& Button(GameObject& parent, const std::string& name, const RectLayout& layout,
                       const Render::Sprite* sprite, Render::Color tint = Render::Color::White())
{
    Gui::Image& image =
        UiFactory::CreateImage(parent.GetScene(), name, &parent, layout, sprite, tint);
    GameObject& object = image.GetGameObject();
    // Taking the clip's name from AnimatedButton keeps the two in step; a literal here could drift
    // from the trigger the button declares.
    object.AddComponent<Anim::Animator>().AddClip(AnimatedButton::PressedTrigger,
                                                  Anim::Clips::ScalePop(1.12f, 0.25f));
    return object.AddComponent<AnimatedButton>();
}

} // namespace

Gui::Label& Text(GameObject& parent, const std::string& name, const RectLayout& layout,
                 const std::string& text, float fontSize, Render::Color tint)
{
    Gui::Label& label =
        UiFactory::CreateLabel(parent.GetScene(), name, &parent, layout, text, fontSize);
    label.Tint = tint;
    return label;
}

AnimatedButton& WideButton(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                           Vector2 anchor, Vector2 position, const std::string& sprite,
                           const std::string& caption)
{
    AnimatedButton& button =
        Button(parent, name, RectLayout::Pinned(anchor, WideButtonSize, position),
               TemplateArt::Find(atlas, sprite));
    // The pill's face lies a little above its middle (its lower rim is the shadow).
    Text(button.GetGameObject(), "Caption", RectLayout::Stretch(0, 14, 0, 0), caption, 54);
    return button;
}

AnimatedButton& RoundButton(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                            const RectLayout& layout, const std::string& sprite)
{
    return Button(parent, name, layout, TemplateArt::Find(atlas, sprite));
}

// Passes a null sprite, so it needs no atlas and its look depends on the tint.
AnimatedButton& PlainButton(GameObject& parent, const std::string& name, const RectLayout& layout,
                            Render::Color tint)
{
    return Button(parent, name, layout, nullptr, tint);
}

// The art name is a stem: "music" would select "icon_music" for on and "icon_music_off" for off.
// The button is created with the on picture and no setting is read here, so matching the picture
// to a stored setting is left to the caller, through the returned swapper.
SpriteSwapper& Switch(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                      const RectLayout& layout, const std::string& art)
{
    AnimatedButton& button = RoundButton(atlas, parent, name, layout, "icon_" + art);
    auto& swapper = button.GetGameObject().AddComponent<SpriteSwapper>();
    swapper.enabledSprite = TemplateArt::Find(atlas, "icon_" + art);
    swapper.disabledSprite = TemplateArt::Find(atlas, "icon_" + art + "_off");
    // The listener holds the swapper by reference, which relies on both the button and the swapper
    // being components of one object.
    button.OnClick.AddListener([&swapper] { swapper.SwapSprite(); });
    return swapper;
}

Gui::Canvas& WholeDesignCanvas(Platform::Scene& scene, const std::string& name, int sortingOrder)
{
    Gui::Canvas& canvas = UiFactory::CreateCanvas(scene, name, sortingOrder);
    canvas.Scaling.Expand = true;
    return canvas;
}

// Starts from WholeDesignCanvas, so a change to the scaling there reaches popups as well.
Gui::Canvas& PopupCanvas(Platform::Scene& scene, const std::string& name, int sortingOrder)
{
    Gui::Canvas& canvas = WholeDesignCanvas(scene, name, sortingOrder);
    canvas.Scaling.KeptHeight = PopupHeight;
    return canvas;
}

// Turns the root into a centred card of the given size. The frame stretches over the root's
// rectangle, and PopupTitle and PopupCloseButton anchor to that same rectangle, so the card comes
// first.
void PopupCard(SpriteAtlas& atlas, GameObject& root, Vector2 size)
{
    root.AddComponent<Gui::RectTransform>().Layout = RectLayout::Pinned({0.5f, 0.5f}, size);
    root.AddComponent<Gui::CanvasGroup>();
    root.AddComponent<Anim::Animator>().AddClip(Popup::CloseState,
                                                Anim::Clips::FadeAndShrink(0.6f, 0.25f));
    root.AddComponent<PopupScaleIn>();
    UiFactory::CreateImage(root.GetScene(), "Frame", &root, RectLayout::Stretch(),
                           TemplateArt::Find(atlas, "panel"));
}

Gui::Label& PopupTitle(GameObject& card, const std::string& text)
{
    RectLayout layout = RectLayout::Stretch();
    // Raising the lower anchor to the top edge turns the full stretch into a strip along the top.
    // The width is then the card's less 120, and the strip starts 40 below the edge: on a card 900
    // wide the title is 780 wide and covers 40 to 160 from the top.
    layout.AnchorMin = {0, 1};
    layout.Pivot = {0.5f, 1};
    layout.SizeDelta = {-120, TitleHeight};
    layout.AnchoredPosition = {0, -40};
    Gui::Label& title = Text(card, "Title", layout, text, 70, Ink);
    title.Effect = Gui::TextEffect::None;
    return title;
}

// Anchored to the card's top right corner and moved 30 inward on both axes. No listener is
// attached, so the caller has to connect OnClick to the closing.
AnimatedButton& PopupCloseButton(SpriteAtlas& atlas, GameObject& card)
{
    return RoundButton(atlas, card, "Close", RectLayout::Pinned({1, 1}, {130, 130}, {-30, -30}),
                       "icon_close");
}

} // namespace Quillaby::UiKit
