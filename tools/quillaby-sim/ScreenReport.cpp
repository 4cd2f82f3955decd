#include "ScreenReport.h"

#include "app/HeadlessGame.h"
#include "app/ScreenScenes.h"
#include "app/UiProbe.h"
#include "game/GameScreen.h"
#include "meta/CheckForFreeLives.h"
#include "meta/HomeScreen.h"
#include "meta/LevelScreen.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

BaseScreen* Screen(HeadlessGame& game)
{
    return game.Scene().FindObjectOfType<BaseScreen>();
}

const Platform::Gui::UiSystem& Ui(HeadlessGame& game)
{
    return game.App().GetServices().Get<Platform::Gui::UiSystem>();
}

nlohmann::json Popups(BaseScreen* screen)
{
    nlohmann::json out = nlohmann::json::array();
    if (!screen)
        return out;
    for (const Platform::ObjectRef& ref : screen->CurrentPopups)
    {
        const Platform::GameObject* object = ref.Get();
        const Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
        if (popup)
            out.push_back(popup->ClassName());
    }
    return out;
}

} // namespace

std::string SceneName(HeadlessGame& game)
{
    BaseScreen* screen = Screen(game);
    if (dynamic_cast<HomeScreen*>(screen))
        return ScreenScenes::HomeSceneName;
    if (dynamic_cast<LevelScreen*>(screen))
        return ScreenScenes::MapSceneName;
    return dynamic_cast<GameScreen*>(screen) ? ScreenScenes::GameSceneName : "";
}

nlohmann::json ScreenReport(HeadlessGame& game)
{
    BaseScreen* screen = Screen(game);
    const Platform::IPrefs& prefs = game.Prefs();
    nlohmann::json out;
    out["scene"] = SceneName(game);
    out["popups"] = Popups(screen);
    out["texts"] = UiProbe::Texts(Ui(game), UiProbe::TopPopup(game.Scene()));
    out["coins"] = prefs.GetInt("num_coins", game.App().GetConfiguration().InitialCoins);
    out["lives"] = prefs.GetInt("num_lives");
    const auto* lives = game.Scene().FindObjectOfType<CheckForFreeLives>();
    const auto due = lives ? lives->NextLifeIn() : std::nullopt;
    out["next_life_in"] = due ? nlohmann::json(*due) : nlohmann::json(nullptr);
    out["store"] = StoreReport(game);
    return out;
}

nlohmann::json StoreReport(HeadlessGame& game)
{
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
