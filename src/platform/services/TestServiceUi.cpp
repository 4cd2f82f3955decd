/*
 * Builds the overlays of the test services from the GUI factory's parts. OpenOverlay makes the
 * canvas and a backdrop covering it, and AddText and AddButton then fill it. Pressing an added
 * button closes the whole overlay before its action runs.
 */
#include "platform/services/TestServiceUi.h"

#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectLayout.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Quillaby::Platform::Commerce::TestServiceUi
{

using namespace Gui;

GameObject& OpenOverlay(Scene& scene, const std::string& name, float backdropAlpha)
{
    auto& canvas = UiFactory::CreateCanvas(scene, name, SortingOrder, 0.5f);
    GameObject& root = canvas.GetGameObject();
    // A scene load leaves the overlay alone, so the caller's reference stays good until the
    // overlay is destroyed.
    scene.DontDestroyOnLoad(root);
    // A button, so that presses meant for the game below never reach it.
    UiFactory::CreateButton(scene, "Backdrop", &root, RectLayout::Stretch(), nullptr,
                            Render::Color::Black().WithAlpha(backdropAlpha));
    return root;
}

Label& AddText(Scene& scene, GameObject& parent, const std::string& name, const RectLayout& layout,
               std::string text, float fontSize, Render::Color tint)
{
    Label& label = UiFactory::CreateLabel(scene, name, &parent, layout, std::move(text), fontSize);
    label.Tint = tint;
    label.Effect = TextEffect::None;
    return label;
}

// The button is laid out under parent, but a press destroys overlay, which may be an object
// further up.
void AddButton(Scene& scene, GameObject& overlay, GameObject& parent, const std::string& name,
               const RectLayout& layout, const std::string& text, Render::Color colour,
               std::function<void()> onPress)
{
    auto& button = UiFactory::CreateButton(scene, name, &parent, layout, nullptr, colour);
    UiFactory::CreateLabel(scene, "Label", &button.GetGameObject(), RectLayout::Stretch(), text,
                           40);
    GameObject* root = &overlay;
    button.OnClick.AddListener(
        [&scene, root, onPress = std::move(onPress)]
        {
            // Destroy only marks the object until the end of the frame, so another press could
            // still arrive; this check lets onPress run once at most.
            if (root->IsDestroyed())
                return;
            scene.Destroy(*root);
            onPress();
        });
}

} // namespace Quillaby::Platform::Commerce::TestServiceUi
