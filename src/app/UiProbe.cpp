/*
 * Answers questions about the UI by scanning the nodes the last layout pass left behind, without
 * laying anything out itself. ForNodes picks the nodes at or under a root, and Buttons,
 * ScreenCentre and Texts add their own filters to it. The nodes point at scene objects, so a
 * caller must run the layout again first if objects may have been destroyed since. LabelTexts
 * walks the object tree instead and needs no layout.
 */
#include "app/UiProbe.h"

#include "platform/gui/Button.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/BaseScreen.h"

namespace Quillaby::UiProbe
{

using namespace Platform;
using Gui::UiNode;

namespace
{

// The object itself counts as below the root. The walk never meets a null root, so the last return
// is what makes null stand for the whole UI.
bool Below(const GameObject& object, const GameObject* root)
{
    for (const GameObject* at = &object; at; at = at->Parent())
    {
        if (at == root)
            return true;
    }
    return root == nullptr;
}

bool HasArea(const UiNode& node)
{
    return node.Alpha > 0.0f && node.Screen.Size.X > 0 && node.Screen.Size.Y > 0;
}

// A button's own picture may be see-through; a text faded out is not shown.
bool Shown(const UiNode& node)
{
    return HasArea(node) && node.Target->Opacity * node.Target->Tint.A > 0.0f;
}

template <class Visit> void ForNodes(const Gui::UiSystem& ui, const GameObject* root, Visit visit)
{
    for (const UiNode& node : ui.LayoutPass().Nodes())
    {
        const GameObject& object = node.Target->GetGameObject();
        if (Below(object, root))
            visit(node, object);
    }
}

} // namespace

std::vector<VisibleButton> Buttons(const Gui::UiSystem& ui, const GameObject* root)
{
    std::vector<VisibleButton> found;
    ForNodes(ui, root,
             [&found](const UiNode& node, const GameObject& object)
             {
                 auto* button = object.GetComponent<Gui::Button>();
                 if (button && button->IsActiveAndEnabled() && HasArea(node))
                     found.push_back({button, object.Name(), node.Screen.PointAt({0.5f, 0.5f})});
             });
    return found;
}

std::optional<Vector2> ScreenCentre(const Gui::UiSystem& ui, const GameObject& object)
{
    std::optional<Vector2> centre;
    ForNodes(ui, &object,
             [&centre, &object](const UiNode& node, const GameObject& at)
             {
                 // ForNodes visits the object's descendants too; without the identity test a
                 // child's centre would overwrite the object's own.
                 if (&at == &object && HasArea(node))
                     centre = node.Screen.PointAt({0.5f, 0.5f});
             });
    return centre;
}

GameObject* TopPopup(const Scene& scene)
{
    const auto* screen = scene.FindObjectOfType<BaseScreen>();
    Popup* top = screen ? screen->TopPopup() : nullptr;
    return top ? &top->GetGameObject() : nullptr;
}

std::vector<VisibleButton> ReachableButtons(const Gui::UiSystem& ui, const Scene& scene)
{
    std::vector<VisibleButton> buttons;
    // With no popup open, passing the null on would list the whole UI here and again below. With
    // one open, its buttons come twice: first here, then in their drawing order.
    if (const GameObject* top = TopPopup(scene))
        buttons = Buttons(ui, top);
    for (VisibleButton& button : Buttons(ui))
        buttons.push_back(std::move(button));
    return buttons;
}

std::vector<std::string> Texts(const Gui::UiSystem& ui, const GameObject* root)
{
    std::vector<std::string> found;
    ForNodes(ui, root,
             [&found](const UiNode& node, const GameObject&)
             {
                 const auto* label = dynamic_cast<const Gui::Label*>(node.Target);
                 if (label && Shown(node) && !label->Text().empty())
                     found.push_back(label->Text());
             });
    return found;
}

std::vector<std::string> LabelTexts(const GameObject& root)
{
    std::vector<std::string> found;
    for (const Gui::Label* label : root.GetComponentsInChildren<Gui::Label>())
    {
        // Looks at the label's own opacity and tint, not at the node's Alpha or size as Texts
        // does, so a text can be listed here and missing there.
        if (label->IsActiveAndEnabled() && !label->Text().empty() &&
            label->Opacity * label->Tint.A > 0.0f)
            found.push_back(label->Text());
    }
    return found;
}

} // namespace Quillaby::UiProbe
