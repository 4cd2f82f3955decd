/*
 * Assembles the coin shop popup and the prefab for one of its entries out of code rather than a
 * scene file. Entry wraps BuildEntry so that an entry's objects are made when the prefab is built,
 * while Build makes the card, the empty list, the layer of flying coins and the close button. Both
 * mainly create child objects and hand their pointers to PurchasableItem, BuyCoinsPopup and
 * CoinFlights, which work with them afterwards.
 */
#include "app/CoinShopTemplate.h"

#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/CoinFlights.h"
#include "meta/PurchasableItem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Clips.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/util/Translation.h"
#include "ui/AnimatedButton.h"
#include "ui/UiParticles.h"

#include <string>

namespace Quillaby::CoinShopTemplate
{

using namespace Platform;
using Gui::RectLayout;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr Vector2 EntrySize{840, 160};
// Room for the longer languages' words at a readable size.
constexpr Vector2 RibbonSize{340, 62};
// Sets both the number of pile pictures given to each entry and the number of rows the card has
// room for. Raising it needs another coins_pile picture, a free slot in coinIcons and a taller
// card.
constexpr int PackCount = 6;
constexpr int FlyingCoins = 6;

Gui::Label& InkText(GameObject& parent, const std::string& name, const RectLayout& layout,
                    float fontSize)
{
    Gui::Label& label = UiKit::Text(parent, name, layout, "", fontSize, UiKit::Ink);
    label.Effect = Gui::TextEffect::None;
    return label;
}

// A badge picture with its words on it.
GameObject& Badge(SpriteAtlas& atlas, GameObject& parent, const std::string& name,
                  const RectLayout& layout, const std::string& sprite, const std::string& words,
                  float fontSize, Gui::Label** label = nullptr)
{
    auto& image = UiFactory::CreateImage(parent.GetScene(), name, &parent, layout,
                                         TemplateArt::Find(atlas, sprite));
    // The picture must not catch the pointer, or a tap on the badge would miss the entry's button
    // beneath it.
    image.RaycastTarget = false;
    Gui::Label& text =
        UiKit::Text(image.GetGameObject(), "Text", RectLayout::Stretch(), words, fontSize);
    // Only a caller whose words change later asks for the label: the discount does, the two
    // ribbons keep the words given here.
    if (label)
        *label = &text;
    return image.GetGameObject();
}

// The whole row is the button: the image, animator, AnimatedButton and PurchasableItem sit on the
// root itself, and the children are there to be seen.
void BuildEntry(SpriteAtlas& atlas, GameObject& root)
{
    Scene& scene = root.GetScene();
    root.AddComponent<Gui::RectTransform>().Layout = RectLayout::Pinned({0.5f, 1}, EntrySize);
    root.AddComponent<Gui::Image>().Sprite = TemplateArt::Find(atlas, "shop_slot");
    // The clip is filed under the trigger name that AnimatedButton declares, so the two must stay
    // the same.
    root.AddComponent<Anim::Animator>().AddClip(AnimatedButton::PressedTrigger,
                                                Anim::Clips::ScalePop(1.05f, 0.25f));
    auto& button = root.AddComponent<AnimatedButton>();
    auto& item = root.AddComponent<PurchasableItem>();
    // Capturing the item by reference relies on the button and the item being components of the
    // same object.
    button.OnClick.AddListener([&item] { item.OnPurchaseButtonPressed(); });

    // Picture names count from 1 and the array from 0: slot 0 holds coins_pile_1 and slot 5 holds
    // coins_pile_6.
    for (int icon = 0; icon < PackCount; ++icon)
        item.coinIcons[icon] = TemplateArt::Find(atlas, "coins_pile_" + std::to_string(icon + 1));
    item.coinsImage = &UiFactory::CreateImage(scene, "Coins", &root,
                                              RectLayout::Pinned({0, 0.5f}, {96, 96}, {110, 0}));
    item.coinsImage->RaycastTarget = false;
    item.numCoinsText =
        &InkText(root, "NumCoins", RectLayout::Pinned({0, 0.5f}, {300, 90}, {360, -6}), 62);

    auto& price = UiFactory::CreateImage(scene, "Price", &root,
                                         RectLayout::Pinned({1, 0.5f}, {230, 100}, {-140, 0}),
                                         TemplateArt::Find(atlas, "button_green"));
    price.RaycastTarget = false;
    item.priceText = &UiKit::Text(price.GetGameObject(), "PriceText",
                                  RectLayout::Stretch(0, 12, 0, 0), "Buy", 44);

    item.discount =
        &Badge(atlas, root, "Discount", RectLayout::Pinned({0, 1}, {104, 104}, {40, -26}),
               "badge_discount", "", 34, &item.discountText);
    // Both ribbons have the same place and size, so an entry can show only one of them legibly.
    item.mostPopular =
        &Badge(atlas, root, "MostPopular", RectLayout::Pinned({0.5f, 1}, RibbonSize, {40, 4}),
               "badge_popular", Tr("Most popular"), 34);
    item.bestValue =
        &Badge(atlas, root, "BestValue", RectLayout::Pinned({0.5f, 1}, RibbonSize, {40, 4}),
               "badge_best", Tr("Best value"), 34);

    // Anchored and offset like the coins picture, so the particles come from its middle.
    auto& particles = UiFactory::CreateObject(scene, "CoinsParticles", &root,
                                              RectLayout::Pinned({0, 0.5f}, {10, 10}, {110, 0}))
                          .AddComponent<UiParticles>();
    particles.Sprite = TemplateArt::Find(atlas, "icon_coin");
    item.coinsParticles = &particles;
}

// Over the entries: made after their list.
CoinFlights& Flights(SpriteAtlas& atlas, GameObject& root)
{
    GameObject& layer =
        UiFactory::CreateObject(root.GetScene(), "CoinFlights", &root, RectLayout::Stretch());
    auto& flights = layer.AddComponent<CoinFlights>();
    // The coins are made once and start inactive, so none is seen before a flight. They ignore the
    // pointer and so do not block the shop below them.
    for (int i = 0; i < FlyingCoins; ++i)
    {
        Gui::Image& coin = UiFactory::CreateImage(
            root.GetScene(), "FlyingCoin" + std::to_string(i + 1), &layer,
            RectLayout::Pinned({0.5f, 0.5f}, {90, 90}), TemplateArt::Find(atlas, "icon_coin"));
        coin.RaycastTarget = false;
        coin.GetGameObject().SetActive(false);
        flights.Coins.push_back(&coin);
    }
    return flights;
}

} // namespace

Prefab Entry(SpriteAtlas& atlas)
{
    // The atlas is captured by reference and read each time an entry is built, so it must outlive
    // the prefab.
    return Prefab{"Pack", [&atlas](GameObject& root) { BuildEntry(atlas, root); }};
}

// The popup keeps the addresses of the configuration, the coins system and the entry prefab, so
// all three must outlive it; a temporary prefab passed here would leave a dangling pointer.
void Build(SpriteAtlas& atlas, GameObject& root, const GameConfiguration& config,
           CoinsSystem& coins, const Prefab& entry)
{
    // Short enough to stand whole, with its close button, on a landscape window.
    constexpr float top = 180;
    constexpr float spacing = 20;
    // With six entries this is 180 + 6 × (160 + 20) + 50 = 1310. The entries and the five gaps
    // between them take 1060 of it.
    const float height = top + PackCount * (EntrySize.Y + spacing) + 50;
    UiKit::PopupCard(atlas, root, {940, height});
    auto& popup = root.AddComponent<BuyCoinsPopup>();
    popup.gameConfig = &config;
    popup.coinsSystem = &coins;
    UiKit::PopupTitle(root, Tr("Coins"));
    GameObject& list = UiFactory::CreateObject(root.GetScene(), "PurchasableItems", &root,
                                               RectLayout::Stretch(50, 40, 50, top));
    auto& layout = list.AddComponent<Gui::LayoutGroup>();
    layout.Spacing = spacing;
    popup.purchasableItems = &list;
    popup.purchasableItemPrefab = &entry;
    popup.coinFlights = &Flights(atlas, root);
    // The popup and its flights point at each other, so this link can be set only once both exist.
    popup.coinFlights->Shop = &popup;
    UiKit::PopupCloseButton(atlas, root)
        .OnClick.AddListener([&popup] { popup.OnCloseButtonPressed(); });
}

} // namespace Quillaby::CoinShopTemplate
