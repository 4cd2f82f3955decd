/*
 * Builds popups for alerts, confirmations, loading, lives and powerups from code, and registers
 * them along with those made by other templates. RegisterAll stores a builder under each popup's
 * class name; the builder does its work later, on the root object handed to it. A builder here
 * lays out a card, adds the popup component to the root and, where the popup changes its contents,
 * gives it pointers to those labels, images and buttons. Button listeners hold the component by
 * reference, which works because both belong to the same root.
 */
#include "app/PopupTemplates.h"

#include "app/CoinShopTemplate.h"
#include "app/GamePopupTemplates.h"
#include "app/MetaPopupTemplates.h"
#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "core/PowerupFacts.h"
#include "game/BuyPowerupsPopup.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/BuyLivesPopup.h"
#include "meta/BuyLivesWidget.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/util/Translation.h"
#include "ui/AlertPopup.h"
#include "ui/AnimatedButton.h"
#include "ui/ConfirmationPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/UiParticles.h"

#include <functional>
#include <memory>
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
    // Anchored to the card's top edge across its whole width, less 70 on each side: on an 860 wide
    // card the text is 720 wide. Y grows upward, so top is negated to move the label down.
    RectLayout layout = RectLayout::Stretch();
    layout.AnchorMin = {0, 1};
    layout.Pivot = {0.5f, 1};
    layout.SizeDelta = {-140, height};
    layout.AnchoredPosition = {0, -top};
    Gui::Label& label = UiKit::Text(card, "Message", layout, "", 50, UiKit::Ink);
    label.Effect = Gui::TextEffect::None;
    label.Bold = false;
    label.Wrap = true;
    // Long messages break into more lines rather than shrink out of reading.
    label.MinFontScale = UiKit::ReadableFontScale;
    return label;
}

void Alert(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {860, 700});
    auto& popup = root.AddComponent<AlertPopup>();
    // The label is made with empty text; the popup component holds it so the message can be filled
    // in.
    popup.textLabel = &Message(root, 110, 380);
    UiKit::WideButton(atlas, root, "OK", {0.5f, 0}, {0, 130}, "button_green", Tr("OK"))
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
    // Both buttons hang from the middle of the card's foot, 200 to either side. This one goes
    // through the popup's accept handler, while Cancel just closes.
    UiKit::WideButton(atlas, root, "Accept", {0.5f, 0}, {-200, 130}, "button_green", Tr("Yes"))
        .OnClick.AddListener([&popup] { popup.OnAcceptButtonPressed(); });
    UiKit::WideButton(atlas, root, "Cancel", {0.5f, 0}, {200, 130}, "button_red", Tr("No"))
        .OnClick.AddListener([&popup] { popup.Close(); });
}

void Loading(SpriteAtlas& atlas, GameObject& root)
{
    UiKit::PopupCard(atlas, root, {700, 360});
    // No button is added and no label is handed over, since the text is fixed here.
    root.AddComponent<LoadingPopup>();
    Message(root, 130, 100).SetText(Tr("Loading…"));
}

// A heart with the count on it and the time to the next life below, kept up
// to date like the lives counter.
void LivesDisplay(SpriteAtlas& atlas, GameObject& card, const GameConfiguration& config)
{
    Scene& scene = card.GetScene();
    // The box is 300 tall with its centre 330 below the card's top, so it takes up 180 to 480; the
    // heart and the countdown are placed inside it.
    GameObject& display = Gui::UiFactory::CreateObject(
        scene, "LivesDisplay", &card, RectLayout::Pinned({0.5f, 1}, {400, 300}, {0, -330}));
    auto& widget = display.AddComponent<BuyLivesWidget>();
    widget.gameConfig = &config;
    // Set before the image is made, because the image starts out with this sprite.
    widget.enabledLifeSprite = TemplateArt::Find(atlas, "icon_heart");
    widget.disabledLifeSprite = TemplateArt::Find(atlas, "icon_heart_empty");
    widget.lifeImage = &Gui::UiFactory::CreateImage(
        scene, "Heart", &display, RectLayout::Pinned({0.5f, 1}, {210, 210}, {0, -105}),
        widget.enabledLifeSprite);
    widget.lifeImage->RaycastTarget = false;
    // A child of the heart, so the count moves with it.
    widget.numLivesText = &UiKit::Text(widget.lifeImage->GetGameObject(), "Count",
                                       RectLayout::Stretch(0, 14, 0, 0), "", 80);
    widget.timeToNextLifeText = &UiKit::Text(
        display, "NextLife", RectLayout::Pinned({0.5f, 0}, {700, 80}, {0, 40}), "", 60, UiKit::Ink);
    // TRANSLATORS: the minutes and seconds to the next life follow; keep the space at the end.
    widget.CountdownPrefix = Tr("Next life in ");
    widget.timeToNextLifeText->Effect = Gui::TextEffect::None;
}

// A coin and the price beside it, `bottom` above the card's foot.
Gui::Label& CoinPrice(SpriteAtlas& atlas, GameObject& root, float bottom)
{
    Scene& scene = root.GetScene();
    // The row is 300 wide and centred on the card. The coin fills the first 90 and the label
    // starts at 100, which leaves a gap of 10.
    GameObject& price = Gui::UiFactory::CreateObject(
        scene, "Price", &root, RectLayout::Pinned({0.5f, 0}, {300, 90}, {0, bottom}));
    Gui::UiFactory::CreateImage(scene, "Coin", &price,
                                RectLayout::Pinned({0, 0.5f}, {90, 90}, {45, 0}),
                                TemplateArt::Find(atlas, "icon_coin"))
        .RaycastTarget = false;
    Gui::Label& cost =
        UiKit::Text(price, "Cost", RectLayout::Stretch(100, 0, 0, 0), "", 64, UiKit::Ink);
    cost.Effect = Gui::TextEffect::None;
    return cost;
}

void Lives(SpriteAtlas& atlas, GameObject& root, const GameConfiguration& config)
{
    UiKit::PopupCard(atlas, root, {860, 900});
    auto& popup = root.AddComponent<BuyLivesPopup>();
    popup.gameConfig = &config;
    UiKit::PopupTitle(root, Tr("Lives"));
    LivesDisplay(atlas, root, config);
    Scene& scene = root.GetScene();
    popup.refillCostText = &CoinPrice(atlas, root, 300);
    popup.refillButton =
        &UiKit::WideButton(atlas, root, "Refill", {0.5f, 0}, {0, 150}, "button_green",
                           // TRANSLATORS: the button that buys all lives back at once.
                           Tr("Refill"));
    // Needs refillButton to be set first. The popup gets the image together with the grey sprite,
    // so it has both parts for changing the button's look.
    popup.refillButtonImage = popup.refillButton->GetComponent<Gui::Image>();
    popup.refillButtonDisabledSprite = TemplateArt::Find(atlas, "button_grey");
    popup.refillButton->OnClick.AddListener([&popup] { popup.OnRefillButtonPressed(); });
    auto& burst = Gui::UiFactory::CreateObject(scene, "LivesParticles", &root,
                                               RectLayout::Pinned({0.5f, 1}, {10, 10}, {0, -435}))
                      .AddComponent<UiParticles>();
    burst.Sprite = TemplateArt::Find(atlas, "icon_heart");
    popup.livesParticles = &burst;
    UiKit::PopupCloseButton(atlas, root).OnClick.AddListener([&popup] { popup.Close(); });
}

// The powerup's picture, name and description, the pack size, the price in
// coins and a buy button.
void BuyPowerups(SpriteAtlas& atlas, GameObject& root, const GameConfiguration& config)
{
    UiKit::PopupCard(atlas, root, {860, 980});
    auto& popup = root.AddComponent<BuyPowerupsPopup>();
    popup.gameConfig = &config;
    // The two lists run in step: the entry at an index of Powerups names the art for the sprite at
    // the same index. Their order must agree, and Powerups must not be the shorter one.
    for (std::size_t type = 0; type < popup.powerupSprites.size(); ++type)
        popup.powerupSprites[type] = TemplateArt::Find(atlas, std::string(Powerups[type].Art));
    popup.powerupNameText = &UiKit::PopupTitle(root, "");
    Scene& scene = root.GetScene();
    popup.powerupImage = &Gui::UiFactory::CreateImage(
        scene, "Picture", &root, RectLayout::Pinned({0.5f, 1}, {220, 220}, {0, -300}));
    popup.powerupImage->RaycastTarget = false;
    // The picture is 220 wide around (0, -300), so its lower right corner is at (110, -410); the
    // amount is centred close to that corner, partly over the picture.
    popup.powerupAmountText =
        &UiKit::Text(root, "Amount", RectLayout::Pinned({0.5f, 1}, {300, 80}, {150, -400}), "", 64);
    // The picture ends 410 below the card's top (300 + 110), so the text starts 30 under it and
    // ends at 600.
    popup.powerupDescriptionText = &Message(root, 440, 160);
    popup.powerupPriceText = &CoinPrice(atlas, root, 320);
    UiKit::WideButton(atlas, root, "Buy", {0.5f, 0}, {0, 160}, "button_green", Tr("Buy"))
        .OnClick.AddListener([&popup] { popup.OnBuyButtonPressed(); });
    UiKit::PopupCloseButton(atlas, root).OnClick.AddListener([&popup] { popup.Close(); });
}

} // namespace

void Register(Resources& resources, const char* className, Builder build)
{
    // The factory keeps the className pointer, not a copy of its text, so the name must stay alive
    // as long as the registration. build is copied into each Prefab made, so the factory can run
    // more than once.
    resources.Register<Prefab>(std::string(Popup::ResourceFolder) + className,
                               [className, build] {
                                   return Prefab{className, build};
                               });
}

void RegisterAll(Resources& resources, SpriteAtlas& atlas, const GameConfiguration& config,
                 CoinsSystem& coins)
{
    Register(resources, BuyLivesPopup::Name,
             [&atlas, &config](GameObject& root) { Lives(atlas, root, config); });
    Register(resources, AlertPopup::Name, [&atlas](GameObject& root) { Alert(atlas, root); });
    Register(resources, ConfirmationPopup::Name,
             [&atlas](GameObject& root) { Confirmation(atlas, root); });
    Register(resources, LoadingPopup::Name, [&atlas](GameObject& root) { Loading(atlas, root); });
    // The shop's entry prefab is made once and shared: copies of the builder, such as Register
    // makes, all use the same prefab and keep it alive after this function returns.
    auto entry = std::make_shared<Prefab>(CoinShopTemplate::Entry(atlas));
    Register(resources, BuyCoinsPopup::Name,
             [&atlas, &config, &coins, entry](GameObject& root)
             { CoinShopTemplate::Build(atlas, root, config, coins, *entry); });
    Register(resources, BuyPowerupsPopup::Name,
             [&atlas, &config](GameObject& root) { BuyPowerups(atlas, root, config); });
    GamePopupTemplates::RegisterAll(resources, atlas, config);
    MetaPopupTemplates::RegisterAll(resources, atlas);
}

} // namespace Quillaby::PopupTemplates
