/*
 * Describes the running headless game as JSON: the scene, open popups, focus, visible texts,
 * coins, lives and the stored values. ScreenReport gathers it all, starting from the one
 * BaseScreen found in the scene, whose dynamic type decides both the scene's name and whether the
 * map's buttons and avatar are added. StoreReport and SceneName can also be called alone. There
 * may be no screen, and the helpers that take the pointer allow for null.
 */
#include "ScreenReport.h"

#include "app/EditorScene.h"
#include "app/HeadlessGame.h"
#include "app/KeyboardControl.h"
#include "app/LevelEditorScreen.h"
#include "app/ScreenScenes.h"
#include "app/UiProbe.h"
#include "game/GameScreen.h"
#include "meta/CheckForFreeLives.h"
#include "meta/HomeScreen.h"
#include "meta/LevelButton.h"
#include "meta/LevelFrontier.h"
#include "meta/LevelScreen.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace Quillaby::Sim
{

namespace
{

BaseScreen* Screen(HeadlessGame& game)
{
    return game.Scene().FindObjectOfType<BaseScreen>();
}

// Asks for the interface anew at each call instead of holding a reference across reads.
const Platform::Gui::UiSystem& Ui(HeadlessGame& game)
{
    return game.FreshUi();
}

nlohmann::json Popups(BaseScreen* screen)
{
    nlohmann::json out = nlohmann::json::array();
    if (!screen)
        return out;
    // Entries whose object is gone, or that carry no Popup, are passed over, so the list can be
    // shorter than CurrentPopups.
    for (const Platform::ObjectRef& ref : screen->CurrentPopups)
    {
        const Platform::GameObject* object = ref.Get();
        const Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
        if (popup)
            out.push_back(popup->ClassName());
    }
    return out;
}

// The texts of the test store's dialog and of the advertising card, while shown.
void AddServiceScreens(HeadlessGame& game, nlohmann::json& out)
{
    const std::pair<const char*, const char*> screens[] = {{"TestStoreDialog", "store_dialog"},
                                                           {"TestAdCard", "ad_card"}};
    for (const auto& [object, field] : screens)
    {
        const Platform::GameObject* root = game.Scene().Find(object);
        // The field is set only while the object exists, so a missing "store_dialog" or "ad_card"
        // means that it is not showing.
        if (root && !root->IsDestroyed())
            out[field] = UiProbe::Texts(Ui(game), root);
    }
}

const char* StateName(LevelFrontier::LevelState state)
{
    switch (state)
    {
    case LevelFrontier::LevelState::Current:
        return "current";
    case LevelFrontier::LevelState::Played:
        return "played";
    case LevelFrontier::LevelState::Locked:
        return "locked";
    }
    // Reached only by a value outside the enumeration. With no default case in the switch, a
    // compiler can warn when a new state is not handled.
    return "";
}

// One entry per level button, in level order, as the buttons show them.
nlohmann::json MapButtons(const LevelScreen& screen, const Platform::IPrefs& prefs)
{
    std::vector<const LevelButton*> buttons;
    if (screen.scrollView)
        for (const LevelButton* button :
             screen.scrollView->GetGameObject().GetComponentsInChildren<LevelButton>())
            buttons.push_back(button);
    // Sorted because the search gives the buttons in the order of the object tree; stable, so
    // buttons with equal numbers keep that order.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const LevelButton* a, const LevelButton* b)
                     { return a->NumLevel < b->NumLevel; });
    nlohmann::json out = nlohmann::json::array();
    for (const LevelButton* button : buttons)
    {
        // Only the number comes from the button itself. State and stars are worked out from the
        // stored progress.
        const auto look = LevelFrontier::LookOf(prefs, button->NumLevel);
        out.push_back(
            {{"level", button->NumLevel}, {"state", StateName(look.State)}, {"stars", look.Stars}});
    }
    return out;
}

} // namespace

std::string SceneName(HeadlessGame& game)
{
    // Without a screen each dynamic_cast below gives null, and the name comes out empty.
    BaseScreen* screen = Screen(game);
    if (dynamic_cast<HomeScreen*>(screen))
        return ScreenScenes::HomeSceneName;
    if (dynamic_cast<LevelScreen*>(screen))
        return ScreenScenes::MapSceneName;
    if (dynamic_cast<LevelEditorScreen*>(screen))
        return EditorScene::Name;
    return dynamic_cast<GameScreen*>(screen) ? ScreenScenes::GameSceneName : "";
}

nlohmann::json ScreenReport(HeadlessGame& game)
{
    BaseScreen* screen = Screen(game);
    const Platform::IPrefs& prefs = game.Prefs();
    nlohmann::json out;
    out["scene"] = SceneName(game);
    out["popups"] = Popups(screen);
    out["focus"] = game.App().GetKeyboard().FocusName();
    out["texts"] = UiProbe::Texts(Ui(game), UiProbe::TopPopup(game.Scene()));
    AddServiceScreens(game, out);
    // Until a coin count has been stored, the configured starting amount stands in for it. Lives
    // are read without such a fallback.
    out["coins"] = prefs.GetInt("num_coins", game.App().GetConfiguration().InitialCoins);
    out["lives"] = prefs.GetInt("num_lives");
    const auto* lives = game.Scene().FindObjectOfType<CheckForFreeLives>();
    // Empty both when the scene has no CheckForFreeLives and when that has no countdown running;
    // either way the report says null.
    const auto due = lives ? lives->NextLifeIn() : std::nullopt;
    out["next_life_in"] = due ? nlohmann::json(*due) : nlohmann::json(nullptr);
    out["store"] = StoreReport(game);
    // Also fails for a null screen, so "map" and "avatar" are left out altogether off the map,
    // rather than set to null.
    if (const auto* map = dynamic_cast<const LevelScreen*>(screen))
    {
        out["map"] = MapButtons(*map, prefs);
        // Levels count from 1 here: zero or less means the avatar stands nowhere. Both branches
        // are made json because the conditional needs one common type.
        out["avatar"] =
            map->AvatarLevel() > 0 ? nlohmann::json(map->AvatarLevel()) : nlohmann::json(nullptr);
    }
    return out;
}

nlohmann::json StoreReport(HeadlessGame& game)
{
    // Made an object at once, so that an empty store reads as {} and not as null, as does a store
    // that is not an InMemoryPrefs. Held values keep their own type: a number is written as a
    // number, a text as a text.
    nlohmann::json out = nlohmann::json::object();
    const auto* prefs = dynamic_cast<const Platform::InMemoryPrefs*>(&game.Prefs());
    if (!prefs)
        return out;
    // No structured binding here: clang 14 cannot capture one in a lambda.
    for (const auto& entry : prefs->Values())
        std::visit([&out, &entry](const auto& held) { out[entry.first] = held; }, entry.second);
    return out;
}

} // namespace Quillaby::Sim
