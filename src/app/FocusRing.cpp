/*
 * Draws the focus ring as an empty object stretched over the button, with four image bars as its
 * children. Show compares the shown ring's parent with the button, so repeating a call costs
 * nothing and any change builds the ring anew.
 */
#include "app/FocusRing.h"

#include "platform/gui/Image.h"
#include "platform/gui/RectLayout.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <array>

namespace Quillaby
{

using namespace Platform;
using Gui::RectLayout;

namespace
{

constexpr float Gap = 10;
constexpr float Thickness = 8;
constexpr Render::Color RingColor = Render::Color::FromBytes(0xFF, 0xB3, 0x00);

// Top, bottom, left and right bars, each reaching over the corners.
std::array<RectLayout, 4> Bars()
{
    // The bars stretch along the button's edges and add `span` to its length: on a button 200 wide
    // the top bar is 220, so it runs 10 past each side and meets the side bars.
    const float span = 2 * Gap;
    return {RectLayout{{0, 1}, {1, 1}, {0.5f, 1}, {span, Thickness}, {0, Gap}},
            RectLayout{{0, 0}, {1, 0}, {0.5f, 0}, {span, Thickness}, {0, -Gap}},
            RectLayout{{0, 0}, {0, 1}, {0, 0.5f}, {Thickness, span}, {-Gap, 0}},
            RectLayout{{1, 0}, {1, 1}, {1, 0.5f}, {Thickness, span}, {Gap, 0}}};
}

} // namespace

void FocusRing::Show(GameObject* button)
{
    GameObject* shown = ring.Get();
    if (shown && shown->Parent() == button)
        return;
    if (shown)
        shown->GetScene().Destroy(*shown);
    ring = {};
    if (!button)
        return;
    Scene& scene = button->GetScene();
    GameObject& object =
        Gui::UiFactory::CreateObject(scene, ObjectName, button, RectLayout::Stretch());
    for (const RectLayout& bar : Bars())
        Gui::UiFactory::CreateImage(scene, "Bar", &object, bar, nullptr, RingColor).RaycastTarget =
            false;
    ring = object.Ref();
}

} // namespace Quillaby
