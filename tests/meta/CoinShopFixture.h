#pragma once

#include "app/ScreenScenes.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/PurchaseManager.h"
#include "platform/gui/Label.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/PendingPurchaseLedger.h"
#include "support/GameFixture.h"
#include "ui/AlertPopup.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Quillaby
{

// The game on the level map with the test store, a store and a ledger that
// outlive a relaunch.
class CoinShopFixture : public testing::Test
{
protected:
    CoinShopFixture() { Launch(); }

    void Launch()
    {
        game.reset();
        HeadlessGame::Options options;
        options.Prefs = &store;
        options.StoreLedger = &ledger;
        game = std::make_unique<GameFixture>(options);
        game->App().LoadScene(ScreenScenes::MapSceneName);
        game->StepFrames(3);
    }

    void OpenShop()
    {
        ASSERT_TRUE(game->Press("Coins"));
        game->StepSeconds(0.5f);
        ASSERT_NE(Shop(), nullptr);
    }

    // Presses a pack and answers the store's dialog.
    void Buy(const std::string& pack, const std::string& answer = "StoreBuy")
    {
        ASSERT_TRUE(game->Press(pack)) << pack;
        // An animated button acts a moment after the press.
        game->StepSeconds(0.2f);
        ASSERT_TRUE(game->Press(answer)) << answer;
        game->StepSeconds(0.6f);
    }

    BuyCoinsPopup* Shop() { return game->Scene().FindObjectOfType<BuyCoinsPopup>(); }
    PurchaseManager& Manager() { return *game->Scene().FindObjectOfType<PurchaseManager>(); }
    int Coins() { return store.GetInt("num_coins"); }
    const GameConfiguration& Config() { return game->App().GetConfiguration(); }

    // The open alert's text; empty when none is open.
    std::string AlertText()
    {
        auto* alert = game->Scene().FindObjectOfType<AlertPopup>();
        return alert && !alert->IsClosing() ? alert->textLabel->Text() : "";
    }

    Platform::InMemoryPrefs store;
    Platform::Commerce::PendingPurchaseLedger ledger;
    std::unique_ptr<GameFixture> game;
};

} // namespace Quillaby
