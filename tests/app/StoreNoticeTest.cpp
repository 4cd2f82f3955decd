/*
 * Boots the whole app, without display or sound, on a store in a temporary data folder, and checks
 * what the player is told when that store is damaged, refuses a write, holds values out of range
 * or is healthy. XDG_DATA_HOME leads the app to the folder, so a test that needs a prepared store
 * must write it before Boot. Alerts are looked up in the active scene after thirty frames.
 */
#include "app/GameApp.h"
#include "app/ScreenScenes.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Label.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"
#include "ui/AlertPopup.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Quillaby
{
namespace
{

using testing::HasSubstr;

// The player's data folder pointed at a temporary one for the test's length.
class DataFolderScope
{
public:
    explicit DataFolderScope(const std::filesystem::path& folder)
    {
        // Copied into a string, as the pointer from getenv may not stay valid once setenv runs.
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            previous = old;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataFolderScope()
    {
        if (previous.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", previous.c_str(), 1);
    }

private:
    std::string previous;
};

// The game on the player's own store (in a temporary data folder), on Home.
class StoreNotice : public testing::Test
{
protected:
    void Boot()
    {
        GameAppOptions options;
        options.Output = GameAppOptions::Display::None;
        options.Silent = true;
        std::string error;
        app = GameApp::Boot(options, error);
        ASSERT_TRUE(app) << error;
        Show(ScreenScenes::HomeSceneName);
    }

    void Show(const char* scene)
    {
        app->LoadScene(scene);
        app->RunFrames(30);
    }

    AlertPopup* ShownAlert()
    {
        return app->GetEngine().ActiveScene().FindObjectOfType<AlertPopup>();
    }

    // The order of these members matters: they are destroyed in reverse, so the app goes first,
    // while its folder and the variable are still in place.
    TempFolder folder;
    DataFolderScope scope{folder.Path()};
    std::unique_ptr<GameApp> app;
};

TEST_F(StoreNotice, ADamagedStoreIsToldOnceOnTheFirstScreenNamingTheBackup)
{
    folder.Write("quillaby/progress.db", "not a store at all");
    Boot();

    AlertPopup* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);
    const std::string text = alert->textLabel->Text();
    EXPECT_THAT(text, HasSubstr("could not be read"));
    // Only the fixed start of the backup's name is matched, leaving open what follows the dash.
    EXPECT_THAT(text, HasSubstr("progress.db.corrupt-"));

    Show(ScreenScenes::MapSceneName);
    EXPECT_EQ(ShownAlert(), nullptr) << "told once";
}

TEST_F(StoreNotice, AFailedSaveIsToldOnTheScreenOnceARun)
{
    Boot();
    ASSERT_EQ(ShownAlert(), nullptr);
    // A second connection plants a trigger that makes inserts into prefs fail while the app runs.
    // It comes after Boot, as the table must exist by then.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "quillaby" / "progress.db").c_str(), &database),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT "
                           "RAISE(FAIL, 'disk I/O'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    app->GetPrefs().SetInt("num_coins", 7);
    app->RunFrames(30);
    AlertPopup* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_THAT(alert->textLabel->Text(), HasSubstr("Your progress can't be saved right now"));
    // Closed and given time to go, so that a later find can only be a new alert.
    alert->Close();
    app->RunFrames(30);

    app->GetPrefs().SetInt("num_coins", 8);
    app->RunFrames(30);
    EXPECT_EQ(ShownAlert(), nullptr) << "told once a run";
    // The store refused the write, yet the running game still reads the new value.
    EXPECT_EQ(app->GetPrefs().GetInt("num_coins"), 8);
}

TEST_F(StoreNotice, StoredValuesAreCheckedBeforeTheFirstScreenReadsThem)
{
    {
        // The block closes this connection before Boot opens the same file.
        Platform::SqlitePrefs prefs(folder.Path() / "quillaby" / "progress.db");
        prefs.Apply(Platform::PrefsBatch().SetInt("num_lives", 1000000).SetInt("num_coins", -50));
    }
    Boot();
    // A million lives come back as 5, and -50 coins as 0.
    EXPECT_EQ(app->GetPrefs().GetInt("num_lives"), 5);
    EXPECT_EQ(app->GetPrefs().GetInt("num_coins"), 0);
}

TEST_F(StoreNotice, AHealthyStoreShowsNoAlert)
{
    Boot();
    EXPECT_EQ(ShownAlert(), nullptr);
}

} // namespace
} // namespace Quillaby
