#pragma once

#include "platform/gui/RectLayout.h"
#include "platform/render/Color.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Gui
{
class Canvas;
class Image;
class Label;
} // namespace Gui
namespace Render
{
class SpriteAtlas;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class AnimatedButton;
class SpriteSwapper;

// The pieces every screen and popup is built from, in the game's look: wide
// and round buttons that pop when pressed, labels in the game's font, and the
// popup card that scales in when it opens and out when it closes.
namespace UiKit
{

using Platform::GameObject;
using Platform::Gui::RectLayout;
using Platform::Render::SpriteAtlas;

inline constexpr Platform::Render::Color Ink = Platform::Render::Color::FromBytes(0x2B, 0x1E, 0x4A);
inline constexpr Platform::Vector2 WideButtonSize{380, 133};
inline constexpr float RoundButtonSide = 150;

// A label that lets the pointer through.
Platform::Gui::Label& Text(GameObject& parent, const std::string& name, const RectLayout& layout,
                           const std::string& text, float fontSize,
                           Platform::Render::Color tint = Platform::Render::Color::White());
// A pill button (art `sprite`, such as "button_green") with its caption.
AnimatedButton& WideButton(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                           Platform::Vector2 anchor, Platform::Vector2 position,
                           const std::string& sprite, const std::string& caption);
// A round button showing the art `sprite` (an icon disc such as "icon_close").
AnimatedButton& RoundButton(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                            const RectLayout& layout, const std::string& sprite);
// A plain rectangle of `tint` that presses like the others (a counter's pill).
AnimatedButton& PlainButton(GameObject& parent, const std::string& name, const RectLayout& layout,
                            Platform::Render::Color tint);

// A round switch showing "icon_<art>" when on and "icon_<art>_off" when off;
// a press swaps the picture.
SpriteSwapper& Switch(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                      const RectLayout& layout, const std::string& art);

// A canvas that keeps the whole 1080 x 1920 design on screen at any window
// shape, with room to spare on one axis (screens and popups).
Platform::Gui::Canvas& WholeDesignCanvas(Platform::Scene& scene, const std::string& name,
                                         int sortingOrder);
// The canvas the popups open on: the whole design on a portrait window; on
// a flatter one, only the design's middle PopupHeight units, so the cards
// (and the counters just over the out-of-moves card) grow with the window.
Platform::Gui::Canvas& PopupCanvas(Platform::Scene& scene, const std::string& name,
                                   int sortingOrder);
inline constexpr float PopupHeight = 1400;
// How far a wrapping popup text may shrink before it breaks into lines: it
// stays readable (16 px and more) on a landscape window.
inline constexpr float ReadableFontScale = 0.8f;

// Makes `root` a popup card of `size` (canvas units) in the middle of the
// screen: the frame as its first child, a "Close" state that shrinks and fades
// it, and the scale-in when it opens. Add the Popup component after this.
void PopupCard(SpriteAtlas& atlas, GameObject& root, Platform::Vector2 size);
// The title line at the top of a popup card.
Platform::Gui::Label& PopupTitle(GameObject& card, const std::string& text);
// The round close button at the card's top-right corner.
AnimatedButton& PopupCloseButton(SpriteAtlas& atlas, GameObject& card);

} // namespace UiKit

} // namespace Quillaby
