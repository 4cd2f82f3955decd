// The game screen's end of a play: the popups it opens, the end-game award
// and the powerup overlay.
#include "board/BlastEffect.h"
#include "board/Play.h"
#include "board/TileUtils.h"
#include "core/BoosterType.h"
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "core/ProgressKeys.h"
#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TileData.h"
#include "core/events/MatchHappenedEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "game/EndGameAwardPopup.h"
#include "game/GameScreen.h"
#include "game/GoalsWidget.h"
#include "game/LosePopup.h"
#include "game/OutOfMovesPopup.h"
#include "game/WinPopup.h"
#include "meta/BuyCoinsPopup.h"
#include "platform/ecs/World.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiTweens.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"
#include "platform/util/Random.h"
#include "sound/SoundPlayer.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>

namespace Quillaby
{

namespace Constants = GameplayConstants;
using Platform::Ecs::Entity;
using Platform::Ecs::World;

namespace
{

constexpr float OverlayOpacity = 220.0f / 255.0f;
constexpr float OverlayInSeconds = 0.4f;
constexpr float OverlayOutSeconds = 0.3f;
// The four line kinds, the first four values of BoosterType.
constexpr int AwardedKinds = 4;

std::string PopupPath(const char* name)
{
    return std::string(Popup::ResourceFolder) + name;
}

// Stars earned by `score` and the stars stored after it: never fewer than before.
struct StarsResult
{
    int Shown = 0;
    int Stored = 0;
};

StarsResult StarsFor(int score, const LevelData& level, int stored)
{
    if (score >= level.Star3Score)
        return {3, 3};
    if (score >= level.Star2Score)
        return {2, std::max(stored, 2)};
    if (score >= level.Star1Score)
        return {1, std::max(stored, 1)};
    return {0, stored};
}

// A colour tile without a booster: where an award may go.
bool IsEligible(const World& world, Entity entity, const Platform::GameObject* object)
{
    return !entity.IsNull() && object && world.Exists(entity) &&
           world.HasComponent<TileData>(entity) && !world.HasComponent<BoosterData>(entity);
}

} // namespace

void GameScreen::OpenWinPopup()
{
    LandGoalFlights();
    OpenPopup<WinPopup>(PopupPath(WinPopup::Name),
                        [this](WinPopup& popup) { OnWinPopupOpened(popup); });
}

void GameScreen::OnWinPopupOpened(WinPopup& popup)
{
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    const int score = gameState ? gameState->Score : 0;
    const std::string starsKey = ProgressKeys::LevelStars(levelData.Number);
    const int storedStars = prefs.GetInt(starsKey);
    const StarsResult stars = StarsFor(score, levelData, storedStars);
    popup.SetStars(stars.Shown);
    if (stars.Shown > 0 && stars.Stored != storedStars)
        prefs.SetInt(starsKey, stars.Stored);
    const std::string scoreKey = ProgressKeys::LevelScore(levelData.Number);
    if (prefs.GetInt(scoreKey) < score)
        prefs.SetInt(scoreKey, score);
    popup.SetScore(score);
    if (goalsWidget)
        popup.SetGoals(levelData.Goals, *goalsWidget);
}

void GameScreen::OpenLosePopup()
{
    AfterDelay(Constants::LosePopupDelay,
               [this]
               {
                   OpenPopup<LosePopup>(PopupPath(LosePopup::Name),
                                        [this](LosePopup& popup)
                                        {
                                            popup.SetScore(gameState ? gameState->Score : 0);
                                            if (goalsWidget)
                                                popup.SetGoals(levelData.Goals, *goalsWidget);
                                        });
               });
}

void GameScreen::OpenOutOfMovesPopup()
{
    LandGoalFlights();
    OpenPopup<OutOfMovesPopup>(PopupPath(OutOfMovesPopup::Name),
                               [this](OutOfMovesPopup&) { OpenTopCanvas(); });
}

void GameScreen::OpenEndGameAwardPopup()
{
    LandGoalFlights();
    OpenPopup<EndGameAwardPopup>(PopupPath(EndGameAwardPopup::Name));
}

void GameScreen::LandGoalFlights()
{
    if (goalsWidget)
        goalsWidget->LandFlights();
}

void GameScreen::OpenCoinsPopup()
{
    OpenPopup<BuyCoinsPopup>(PopupPath(BuyCoinsPopup::Name));
}

void GameScreen::BeginEndGameAwardSequence()
{
    isPlayingEndGameSequence = true;
    skippingAwardWaits = false;
    movesToAward = -1;
    awardStep =
        AfterDelay(Constants::EndGameSequenceExplosionFrequency, [this] { PlaceAwardBooster(); });
}

void GameScreen::PlaceAwardBooster()
{
    if (movesToAward < 0)
        movesToAward = GetServices()
                           .Get<World>()
                           .GetSystem<UpdateRemainingMovesUiSystem>()
                           .NumRemainingMoves();
    while (movesToAward > 0)
    {
        if (!PlaceBoosterOnRandomTile())
        {
            // No colour tile without a booster is left: the moves still to award are spent.
            movesToAward = 0;
            SetRemainingMoves(0);
            break;
        }
        --movesToAward;
        if (!skippingAwardWaits)
        {
            awardStep = AfterDelay(Constants::EndGameSequenceSpawnFrequency,
                                   [this] { PlaceAwardBooster(); });
            return;
        }
    }
    // Boosters placed in one frame count as one move there.
    if (skippingAwardWaits)
        SetRemainingMoves(0);
    AdvanceEndGameSequence();
}

bool GameScreen::PlaceBoosterOnRandomTile()
{
    World& world = GetServices().Get<World>();
    LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    const auto eligible = [&world, &board](std::size_t i)
    { return IsEligible(world, board.TileEntities[i], board.TileGos[i]); };
    const std::size_t cells = std::min(board.TileEntities.size(), board.TileGos.size());
    bool any = false;
    for (std::size_t i = 0; i < cells && !any; ++i)
        any = eligible(i);
    if (!any)
        return false;
    auto& random = GetServices().Get<Platform::Random>();
    std::size_t cell = 0;
    do
        cell = std::size_t(random.Range(0, int(cells)));
    while (!eligible(cell));
    const auto kind = BoosterType(random.Range(0, AwardedKinds));
    Platform::GameObject& tile = *board.TileGos[cell];
    TileUtils::AddBoosterToTile(tile, kind, world);
    if (auto* blast = GetScene().FindObjectOfType<BlastEffect>())
        blast->PlayCreation(tile);
    // The moves counter takes the award as a move in the next frame.
    world.CreateEntity(MatchHappenedEvent{});
    SoundPlayer::PlaySoundFx("AwardBoosterPop");
    return true;
}

void GameScreen::SetRemainingMoves(int moves)
{
    GetServices().Get<World>().GetSystem<UpdateRemainingMovesUiSystem>().Initialize(moves);
}

void GameScreen::AdvanceEndGameSequence()
{
    World& world = GetServices().Get<World>();
    const LevelCreationSystem& board = world.GetSystem<LevelCreationSystem>();
    const auto booster = std::find_if(board.TileEntities.begin(), board.TileEntities.end(),
                                      [&world](Entity entity) {
                                          return !entity.IsNull() && world.Exists(entity) &&
                                                 world.HasComponent<BoosterData>(entity);
                                      });
    if (booster == board.TileEntities.end())
    {
        isPlayingEndGameSequence = false;
        skippingAwardWaits = false;
        world.GetSystem<BoosterResolutionSystem>().SkipGravityDelay = false;
        OpenWinPopupAsync();
        return;
    }
    // Armed here, it must not also wait in the last chain's queue: its blast
    // would spare it there and it would detonate twice.
    Play& play = GetServices().Get<Play>();
    while (play.Unqueue(*booster))
    {
    }
    if (!world.HasComponent<PendingBoosterData>(*booster))
        world.AddComponent(*booster, PendingBoosterData{});
    world.CreateEntity(ResolveBoostersData{});
}

void GameScreen::SkipEndGameAwardWaits()
{
    if (!isPlayingEndGameSequence || skippingAwardWaits)
        return;
    skippingAwardWaits = true;
    GetServices().Get<World>().GetSystem<BoosterResolutionSystem>().SkipGravityDelay = true;
    auto& scheduler = GetServices().Get<Platform::Scheduler>();
    if (!scheduler.IsRunning(awardStep))
        return;
    scheduler.Cancel(awardStep);
    PlaceAwardBooster();
}

void GameScreen::Update(float)
{
    if (isPlayingEndGameSequence &&
        GetServices().Get<Platform::Input::FrameInput>().PrimaryPressedThisFrame())
        SkipEndGameAwardWaits();
}

void GameScreen::EnablePowerupOverlay()
{
    if (!powerupCanvas || !powerupImage || !powerupText)
        return;
    powerupCanvas->SetActive(true);
    auto& tweener = GetServices().Get<Platform::Tweener>();
    Platform::Gui::UiTweens::Fade(tweener, *powerupImage, OverlayOpacity, OverlayInSeconds);
    Platform::Gui::UiTweens::Fade(tweener, *powerupText, 1.0f, OverlayInSeconds);
}

void GameScreen::SetPowerupText(std::string text)
{
    if (powerupText)
        powerupText->SetText(std::move(text));
}

void GameScreen::DisablePowerupOverlay()
{
    if (!powerupCanvas || !powerupImage || !powerupText)
        return;
    auto& tweener = GetServices().Get<Platform::Tweener>();
    Platform::Gui::UiTweens::Fade(tweener, *powerupImage, 0.0f, OverlayOutSeconds);
    Platform::GameObject* canvas = powerupCanvas;
    Platform::Gui::UiTweens::Fade(tweener, *powerupText, 0.0f, OverlayOutSeconds)
        .OnComplete([canvas] { canvas->SetActive(false); });
}

} // namespace Quillaby
