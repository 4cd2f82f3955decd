/*
 * Assembles UI objects out of components and answers the component a caller is most likely to set
 * up further. CreateObject is the base of the other builders: it makes the scene object and gives
 * it a RectTransform before anything else is added. Sliders and scroll views are built from those
 * simpler pieces, then wired by pointing their own component at the RectTransforms of the children
 * just made.
 */
#include "platform/gui/UiFactory.h"

#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/Slider.h"
#include "platform/scene/Scene.h"

namespace Quillaby::Platform::Gui::UiFactory
{

GameObject& CreateObject(Scene& scene, std::string name, GameObject* parent,
                         const RectLayout& layout)
{
    GameObject& object = scene.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>().Layout = layout;
    return object;
}

// The null parent puts the canvas at the scene root, which the layout pass asserts, along with the
// RectTransform that CreateObject adds.
Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder, float match)
{
    GameObject& object = CreateObject(scene, std::move(name), nullptr, RectLayout::Stretch());
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.Scaling.Match = match;
    return canvas;
}

Image& CreateImage(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                   const Render::Sprite* sprite, Render::Color tint)
{
    auto& image = CreateObject(scene, std::move(name), parent, layout).AddComponent<Image>();
    image.Sprite = sprite;
    image.Tint = tint;
    return image;
}

Label& CreateLabel(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                   std::string text, float fontSize)
{
    auto& label = CreateObject(scene, std::move(name), parent, layout).AddComponent<Label>();
    label.SetText(std::move(text));
    label.FontSize = fontSize;
    // The hit test skips graphics that are not raycast targets, so a caption lying over a button
    // lets the press reach the button.
    label.RaycastTarget = false;
    return label;
}

Button& CreateButton(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                     const Render::Sprite* sprite, Render::Color tint)
{
    Image& image = CreateImage(scene, std::move(name), parent, layout, sprite, tint);
    // The button shares the image's object, so the graphic that is hit and the component that
    // answers clicks sit together.
    return image.GetGameObject().AddComponent<Button>();
}

Slider& CreateSlider(Scene& scene, std::string name, GameObject* parent, const RectLayout& layout,
                     Render::Color track, Render::Color fill, Render::Color handle)
{
    Image& background = CreateImage(scene, std::move(name), parent, layout, nullptr, track);
    GameObject& object = background.GetGameObject();
    Image& fillImage = CreateImage(scene, "Fill", &object, RectLayout::Stretch(), nullptr, fill);
    fillImage.RaycastTarget = false;
    // Taken from the layout's SizeDelta, as nothing has been laid out yet: a track with a
    // SizeDelta.Y of 20 gets a 32 by 32 handle, which overhangs it.
    float side = layout.SizeDelta.Y * 1.6f;
    RectLayout knob = RectLayout::Pinned({0, 0.5f}, {side, side});
    Image& handleImage = CreateImage(scene, "Handle", &object, knob, nullptr, handle);
    handleImage.RaycastTarget = false;
    auto& slider = object.AddComponent<Slider>();
    slider.Fill = fillImage.GetComponent<RectTransform>();
    slider.Handle = handleImage.GetComponent<RectTransform>();
    // Set last, once the slider has both its fill and its handle.
    slider.SetValueWithoutNotify(0);
    return slider;
}

ScrollView& CreateScrollView(Scene& scene, std::string name, GameObject* parent,
                             const RectLayout& layout, float contentHeight,
                             Render::Color background)
{
    Image& viewport = CreateImage(scene, std::move(name), parent, layout, nullptr, background);
    GameObject& object = viewport.GetGameObject();
    object.AddComponent<RectMask>();
    RectLayout contentLayout;
    // Anchored to the viewport's top edge over its full width and hung from its own top: a
    // contentHeight of 600 reaches 600 units down from that edge, however tall the viewport is.
    contentLayout.AnchorMin = {0, 1};
    contentLayout.AnchorMax = {1, 1};
    contentLayout.Pivot = {0.5f, 1};
    contentLayout.SizeDelta = {0, contentHeight};
    GameObject& content = CreateObject(scene, "Content", &object, contentLayout);
    auto& scroll = object.AddComponent<ScrollView>();
    scroll.Content = content.GetComponent<RectTransform>();
    return scroll;
}

} // namespace Quillaby::Platform::Gui::UiFactory
