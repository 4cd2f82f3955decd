#pragma once

#include "platform/gui/RectLayout.h"
#include "platform/render/Color.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby::Platform::Render
{
struct Sprite;
}

namespace Quillaby::Platform::Gui
{

class Button;
class Canvas;
class Image;
class Label;
class ScrollView;
class Slider;

// Builders of the usual UI objects in code: each makes the object (with its
// RectTransform) under `parent` and answers its main component.
namespace UiFactory
{

GameObject& CreateObject(Scene& scene, std::string name, GameObject* parent,
                         const RectLayout& layout);
// A full-screen overlay at the scene root; match 0 fits the width, 1 the height.
Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0, float match = 0);
Image& CreateImage(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                   const Render::Sprite* sprite = nullptr,
                   Render::Color tint = Render::Color::White());
Label& CreateLabel(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                   std::string text, float fontSize = 48);
// An image that takes clicks; add listeners to OnClick.
Button& CreateButton(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                     const Render::Sprite* sprite = nullptr,
                     Render::Color tint = Render::Color::White());
// A track image with a fill ("Fill") and a square handle ("Handle") as children.
Slider& CreateSlider(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                     Render::Color track, Render::Color fill, Render::Color handle);
// A clipping viewport with a "Content" child of the given height; put the
// scrolled objects under ScrollView::Content's object.
ScrollView& CreateScrollView(Scene& scene, std::string name, GameObject* parent,
                             const RectLayout& layout, float contentHeight,
                             Render::Color background = Render::Color{0, 0, 0, 0});

} // namespace UiFactory

} // namespace Quillaby::Platform::Gui
