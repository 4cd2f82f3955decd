/*
 * Puts the player's lives and coins on screen as two pills and adds the object that watches for
 * free lives. MakeCounter builds the look both pills share and returns pointers to its parts;
 * BuildCounters then adds the matching widget to each pill's own object and hands it those parts.
 * A press runs from the button's OnClick to the widget's OnBuyButtonPressed.
 */
#include "app/LivesAndCoins.h"

#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "core/GameConfiguration.h"
#include "meta/BuyCoinsWidget.h"
#include "meta/BuyLivesWidget.h"
#include "meta/CheckForFreeLives.h"
#include "meta/CoinsSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/AnimatedButton.h"

namespace Quillaby::LivesAndCoins
{

using namespace Platform;
using Gui::RectLayout;
namespace UiFactory = Gui::UiFactory;

namespace
{

constexpr Vector2 CounterSize{340, 116};
constexpr float Gap = 20;
constexpr Render::Color PillTint = Render::Color::FromBytes(0x2B, 0x1E, 0x4A, 190);

// Pointers to parts that live in the scene; the struct owns none of them and is dropped once the
// widget is wired.
struct Counter
{
    AnimatedButton* Button = nullptr;
    Gui::Image* Icon = nullptr;
    Gui::Label* Amount = nullptr;
    Gui::Image* Plus = nullptr;
};

// A dark pill with an icon at its left, a text in the middle and a plus at its right.
Counter MakeCounter(Render::SpriteAtlas& atlas, GameObject& parent, const char* name,
                    Vector2 anchor, Vector2 at, const char* icon)
{
    Counter counter;
    counter.Button =
        &UiKit::PlainButton(parent, name, RectLayout::Pinned(anchor, CounterSize, at), PillTint);
    GameObject& object = counter.Button->GetGameObject();
    counter.Icon = &UiFactory::CreateImage(parent.GetScene(), "Icon", &object,
                                           RectLayout::Pinned({0, 0.5f}, {110, 110}, {62, 0}),
                                           TemplateArt::Find(atlas, icon));
    // The icon and the plus lie over the pill, so they must let a tap through to the button.
    counter.Icon->RaycastTarget = false;
    // The insets keep the text clear of its neighbours: the icon reaches 62 + 55 = 117 from the
    // left, the plus 48 + 40 = 88 from the right.
    counter.Amount = &UiKit::Text(object, "Amount", RectLayout::Stretch(112, 0, 84, 0), "", 50);
    counter.Plus = &UiFactory::CreateImage(parent.GetScene(), "Plus", &object,
                                           RectLayout::Pinned({1, 0.5f}, {80, 80}, {-48, 0}),
                                           TemplateArt::Find(atlas, "icon_plus"));
    counter.Plus->RaycastTarget = false;
    return counter;
}

} // namespace

CheckForFreeLives& AddLifeRegeneration(Scene& scene)
{
    // Makes a new object at each call, so call it once per scene.
    return scene.CreateObject("CheckForFreeLives").AddComponent<CheckForFreeLives>();
}

void BuildCounters(GameObject& parent, const GameConfiguration& config, Vector2 anchor,
                   Vector2 centre)
{
    auto& atlas = parent.GetServices().Get<Render::Renderer>().Atlas();
    // (340 + 20) / 2 = 180: centres 180 to either side leave exactly the gap of 20 between the
    // pills.
    const float offset = (CounterSize.X + Gap) / 2;

    Counter lives =
        MakeCounter(atlas, parent, "Lives", anchor, centre - Vector2{offset, 0}, "icon_heart");
    auto& livesWidget = lives.Button->GetGameObject().AddComponent<BuyLivesWidget>();
    livesWidget.gameConfig = &config;
    // The sprite the icon was built with doubles as its enabled look; the plus does the same
    // below.
    livesWidget.enabledLifeSprite = lives.Icon->Sprite;
    livesWidget.disabledLifeSprite = TemplateArt::Find(atlas, "icon_heart_empty");
    livesWidget.lifeImage = lives.Icon;
    // The number of lives sits on the heart, which leaves the pill's middle text for the time to
    // the next life.
    livesWidget.numLivesText = &UiKit::Text(lives.Icon->GetGameObject(), "Count",
                                            RectLayout::Stretch(0, 10, 0, 0), "", 50);
    livesWidget.timeToNextLifeText = lives.Amount;
    livesWidget.buttonImage = lives.Plus;
    livesWidget.enabledButtonSprite = lives.Plus->Sprite;
    livesWidget.disabledButtonSprite = TemplateArt::Find(atlas, "icon_plus_off");
    // The widget is on the button's own object, so the captured reference lasts as long as the
    // button does.
    lives.Button->OnClick.AddListener([&livesWidget] { livesWidget.OnBuyButtonPressed(); });

    Counter coins =
        MakeCounter(atlas, parent, "Coins", anchor, centre + Vector2{offset, 0}, "icon_coin");
    auto& coinsWidget = coins.Button->GetGameObject().AddComponent<BuyCoinsWidget>();
    coinsWidget.gameConfig = &config;
    coinsWidget.coinsSystem = &parent.GetServices().Get<CoinsSystem>();
    coinsWidget.numCoinsText = coins.Amount;
    coins.Button->OnClick.AddListener([&coinsWidget] { coinsWidget.OnBuyButtonPressed(); });
}

} // namespace Quillaby::LivesAndCoins
