#include "app/PopupTemplates.h"

#include "app/UiKit.h"
#include "meta/BuyCoinsPopup.h"
#include "platform/gui/Label.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "ui/AlertPopup.h"
#include "ui/AnimatedButton.h"
#include "ui/ConfirmationPopup.h"
#include "ui/LoadingPopup.h"

#include <functional>
#include <string>

namespace Quillaby::PopupTemplates
{

using namespace Platform;
using Gui::RectLayout;
using Render::SpriteAtlas;

namespace
{

using Builder = std::function<void(GameObject& root)>;

Gui::Label& Message(GameObject& card, float top, float height)
{
    RectLayout layout = RectLayout::Stretch();
    layout.AnchorMin = {0, 1};
    layout.Pivot = {0.5f, 1};
    layout.SizeDelta = {-140, height};
    layout.AnchoredPosition = {0, -top};
    Gui::Label& label = UiKit::Text(card, "Message", layout, "", 50, UiKit::Ink);
    label.Effect = Gui::TextEffect::None;
    label.Bold = false;
    label.Wrap = true;
    return label;
}

void Alert(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 700});
    auto& popup = root.AddComponent<AlertPopup>();
    popup.textLabel = &Message(root, 110, 380);
    UiKit::WideButton(atlas, root, "OK", {0.5f, 0}, {0, 130}, "button_green", "OK")
        .OnClick.AddListener([&popup] { popup.OnButtonPressed(); });
    UiKit::PopupCloseButton(atlas, root)
        .OnClick.AddListener([&popup] { popup.OnCloseButtonPressed(); });
}

void Confirmation(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 640});
    auto& popup = root.AddComponent<ConfirmationPopup>();
    popup.primaryText = &UiKit::PopupTitle(root, "");
    popup.secondaryText = &Message(root, 190, 220);
    UiKit::WideButton(atlas, root, "Accept", {0.5f, 0}, {-200, 130}, "button_green", "Yes")
        .OnClick.AddListener([&popup] { popup.OnAcceptButtonPressed(); });
    UiKit::WideButton(atlas, root, "Cancel", {0.5f, 0}, {200, 130}, "button_red", "No")
        .OnClick.AddListener([&popup] { popup.Close(); });
}

void Loading(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {700, 360});
    root.AddComponent<LoadingPopup>();
    Message(root, 130, 100).SetText("Loading…");
}

void CoinShop(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 560});
    auto& popup = root.AddComponent<BuyCoinsPopup>();
    UiKit::PopupTitle(root, "Coins");
    Message(root, 200, 200).SetText("The coin shop opens soon.");
    UiKit::PopupCloseButton(atlas, root).OnClick.AddListener([&popup] { popup.Close(); });
}

void Register(Resources& resources, const char* className, Builder build)
{
    resources.Register<Prefab>(std::string(Popup::ResourceFolder) + className,
                               [className, build] {
                                   return Prefab{className, build};
                               });
}

} // namespace

void RegisterAll(Resources& resources, SpriteAtlas& atlas, const GameConfiguration&)
{
    Register(resources, AlertPopup::Name, [&atlas](GameObject& root) { Alert(atlas, root); });
    Register(resources, ConfirmationPopup::Name,
             [&atlas](GameObject& root) { Confirmation(atlas, root); });
    Register(resources, LoadingPopup::Name, [&atlas](GameObject& root) { Loading(atlas, root); });
    Register(resources, BuyCoinsPopup::Name, [&atlas](GameObject& root) { CoinShop(atlas, root); });
}

} // namespace Quillaby::PopupTemplates
