/*
 * Starts a level and runs the play around the board: choosing and reading the level, switching the
 * board's systems, restarting, pausing and leaving. Start reads the level into levelData and takes
 * a Width of 0 as a failed read. The pools are filled before the goals and the goals before the
 * widgets, since each step uses what an earlier one prepared. A restart keeps levelData and goes
 * in three steps: stop the old play, rebuild the board, reset score, moves and goals.
 */
#include "game/GameScreen.h"

#include "board/Play.h"
#include "core/FileUtils.h"
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "core/LevelDraft.h"
#include "core/events/CreateLevelEvent.h"
#include "game/BuyPowerupsPopup.h"
#include "game/BuyPowerupsWidget.h"
#include "game/GoalsWidget.h"
#include "game/LevelGoalsPopup.h"
#include "game/PausePopup.h"
#include "game/PowerupButton.h"
#include "game/ScoreWidget.h"
#include "meta/CheckForFreeLives.h"
#include "platform/ecs/World.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "pools/LevelPoolSizes.h"
#include "pools/ParticlePools.h"
#include "pools/TilePools.h"
#include "systems/GameProgressionSystem.h"
#include "systems/GameSystems.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ScreenTransition.h"

#include <cassert>
#include <cstdio>
#include <span>

namespace Quillaby
{

using Platform::Ecs::World;

namespace
{

// Turns each system of the GameSystems table on or off; a row whose system the world does not hold
// is skipped, so a world with fewer systems works too.
void SwitchSystems(World& world, bool enabled)
{
    GameSystems::ForEach(
        [&world, enabled]<class Row>(Row)
        {
            if (auto* system = world.FindSystem<typename Row::Type>())
                system->Enabled = enabled;
        });
}

} // namespace

void GameScreen::Awake()
{
    verdict.Attach(GetGameObject());
}

void GameScreen::Start()
{
    BaseScreen::Start();
    InitializeLevel();
    // Without a level record there is no play: the systems stay off rather than
    // run over an empty board.
    if (levelData.Width == 0)
        return;
    OpenPopup<LevelGoalsPopup>(std::string(Popup::ResourceFolder) + LevelGoalsPopup::Name,
                               [this](LevelGoalsPopup& popup) { popup.SetGoals(levelData); });
    EnableGameSystems();
    InitializeSystems();
}

void GameScreen::OnDestroy()
{
    DisableGameSystems();
}

// Gives the level picked on the map if the player came from there, else LevelNumber. With the flag
// set, a stored 7 gives level 7, while a stored 0 counts as no choice and gives LevelNumber.
int GameScreen::ChooseLevelNumber()
{
    auto* progression = GetServices().Get<World>().FindSystem<GameProgressionSystem>();
    if (!progression || !progression->IsPlayerComingFromLevelScreen)
        return LevelNumber;
    // The flag is used up here, so a later call falls back to LevelNumber unless the flag has been
    // set again.
    progression->IsPlayerComingFromLevelScreen = false;
    const int selected =
        GetServices().Get<Platform::IPrefs>().GetInt(GameplayConstants::LastSelectedLevelPrefKey);
    return selected == 0 ? LevelNumber : selected;
}

LoadResult<LevelData> GameScreen::ChooseLevel()
{
    const auto* draft = GetServices().Find<LevelDraft>();
    playTest = draft && draft->IsPlayTesting();
    // Set on each load together with playTest, so a win in a play-test is not stored.
    verdict.StoresWin = !playTest;
    if (playTest)
        return {draft->Level(), {}};
    return FileUtils::LoadLevel(GetServices().Get<Platform::Resources>(), ChooseLevelNumber());
}

// Reads the level and sets up what the play needs from it. A failed read returns before the pools
// are looked for, so levelData and tilePools stay as they were.
void GameScreen::InitializeLevel()
{
    auto loaded = ChooseLevel();
    if (!loaded.Ok())
    {
        // The map offers only levels that exist; a wrong --level lands here.
        std::fprintf(stderr, "quillaby: %s\n", loaded.Error.c_str());
        return;
    }
    levelData = std::move(*loaded.Value);

    tilePools = GetScene().FindObjectOfType<TilePools>();
    auto* particlePools = GetScene().FindObjectOfType<ParticlePools>();
    assert(tilePools && particlePools && "the game scene holds both pool collections");
    tilePools->Initialize(levelData);
    particlePools->Initialize(LevelPoolSizes::Of(levelData));

    GetServices().Get<World>().CreateEntity(CreateLevelEvent{levelData.Number});
    // Goals start after the tile pools are filled, because a random colour goal takes its colour
    // from the pools' order, and before the widgets, because the goals widget is set up from the
    // started goals.
    StartGoals();
    InitializeWidgets();
    gameState = std::make_shared<GameState>();
}

// Widgets are absent in scenes built without the HUD (tools, some tests).
void GameScreen::InitializeWidgets()
{
    if (goalsWidget)
        goalsWidget->Initialize(GetServices().Get<Play>().Goals());
    if (scoreWidget)
        scoreWidget->Initialize(levelData);
    if (buyPowerupsWidget)
        buyPowerupsWidget->Initialize(levelData);
    if (levelLabel)
        levelLabel->SetText(Platform::FormatText(Platform::Tr("Level {0}"), levelData.Number));
}

void GameScreen::StartGoals()
{
    // No pools were looked for when the level could not be read; nor are there goals.
    const std::span<const ColorTileType> order =
        tilePools ? std::span(tilePools->RandomizedColors()) : std::span<const ColorTileType>();
    GetServices().Get<Play>().Goals().Start(levelData.Goals, order);
}

void GameScreen::OpenBuyPowerupsPopup(PowerupButton& button)
{
    OpenPopup<BuyPowerupsPopup>(BuyPowerupsPopup::Path(), [&button](BuyPowerupsPopup& popup)
                                { popup.Initialize(button.Type, &button); });
}

void GameScreen::EnableGameSystems()
{
    SwitchSystems(GetServices().Get<World>(), true);
}

void GameScreen::InitializeSystems()
{
    World& world = GetServices().Get<World>();
    GameSystems::ForEach(
        [&world]<class Row>(Row)
        {
            // The call is compiled only for rows marked IsInitialized, so a system without an
            // Initialize method can still be in the table.
            if constexpr (Row::IsInitialized)
            {
                if (auto* system = world.FindSystem<typename Row::Type>())
                    system->Initialize();
            }
        });
}

void GameScreen::DisableGameSystems()
{
    if (auto* world = GetServices().Find<World>())
        SwitchSystems(*world, false);
}

// The order matters: the old play's timers and events end before the board is rebuilt, and score,
// moves and goals are reset after it. The level is not read again.
void GameScreen::RestartGame()
{
    StopOldPlay();
    GetServices().Get<World>().GetSystem<LevelCreationSystem>().OnGameRestarted();
    RestartPlay();
}

void GameScreen::OnGameRestarted()
{
    CloseTopCanvas();
    RestartGame();
}

void GameScreen::OnSettingsButtonPressed()
{
    if (AcceptsPlayControls())
        OpenPopup<PausePopup>(std::string(Popup::ResourceFolder) + PausePopup::Name);
}

// Popups still loading count as well as open ones, so a second press during a load opens nothing.
// The won and lost flags cover the delay between a verdict and its popup, when no popup is open or
// loading yet.
bool GameScreen::AcceptsPlayControls() const
{
    return !HasOpenPopups() && LoadingPopups() == 0 && !award.IsPlaying() && !verdict.PlayerWon() &&
           !verdict.PlayerLost();
}

void GameScreen::PenalizePlayer()
{
    if (playTest)
        return;
    if (auto* freeLivesChecker = GetScene().FindObjectOfType<CheckForFreeLives>())
        freeLivesChecker->RemoveLife();
}

// Leaving costs a life, so the exit asks first, as the pause popup's quit does.
void GameScreen::ExitGame()
{
    if (!AcceptsPlayControls())
        return;
    // A play-test costs no life, so there is nothing to ask.
    if (playTest)
    {
        LeaveLevel();
        return;
    }
    OpenPopup<ConfirmationPopup>(std::string(Popup::ResourceFolder) + ConfirmationPopup::Name,
                                 [this](ConfirmationPopup& popup) {
                                     popup.SetInfo(PausePopup::QuitTitle, PausePopup::QuitQuestion,
                                                   [this] { LeaveLevel(); });
                                 });
}

// Shared by both ways out, the confirmed one and the play-test's. The life is taken before the
// transition because the object that removes it is looked up in the scene being left.
void GameScreen::LeaveLevel()
{
    CloseTopCanvas();
    PenalizePlayer();
    if (auto* transition = GetComponent<ScreenTransition>())
        transition->PerformTransition();
}

void GameScreen::OpenTopCanvas()
{
    if (topCanvas)
        topCanvas->SetActive(true);
}

void GameScreen::CloseTopCanvas()
{
    if (topCanvas)
        topCanvas->SetActive(false);
}

} // namespace Quillaby
