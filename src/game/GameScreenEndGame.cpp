// The game screen's end of a play: the popups it opens, the end-game award
// and the powerup overlay.
#include "board/BlastEffect.h"
#include "board/Play.h"
#include "board/TileUtils.h"
#include "core/BoosterType.h"
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TileData.h"
#include "core/events/MatchHappenedEvent.h"
#include "core/events/ResolveBoostersData.h"
#include "game/EndGameAwardPopup.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/LevelGoal.h"
#include "game/LosePopup.h"
#include "game/OutOfMovesPopup.h"
#include "game/WinPopup.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/LevelFrontier.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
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

// The four line kinds, the first four values of BoosterType.
constexpr int AwardedKinds = 4;

std::string PopupPath(const char* name)
{
    return std::string(Popup::ResourceFolder) + name;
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
    const int score = gameState ? gameState->Score : 0;
    LevelFrontier::RaiseBest(GetServices().Get<Platform::IPrefs>(), levelData, score);
    popup.SetStars(LevelFrontier::StarsEarned(score, levelData));
    popup.SetScore(score);
    if (goalsWidget)
        popup.SetGoals(*goalsWidget, GoalsLeft());
}

std::vector<int> GameScreen::GoalsLeft() const
{
    std::vector<int> left;
    if (!goalsWidget)
        return left;
    for (const GoalWidget* goal : goalsWidget->Widgets())
        left.push_back(goal->Goal() ? goal->Goal()->Amount() : 0);
    return left;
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
                                                popup.SetGoals(*goalsWidget, GoalsLeft());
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

// The bar above the popups would lie over the shop's first pack: it steps
// aside while the shop is open.
void GameScreen::OpenCoinsPopup()
{
    const bool barShown = topCanvas && topCanvas->ActiveSelf();
    CloseTopCanvas();
    OpenPopup<BuyCoinsPopup>(PopupPath(BuyCoinsPopup::Name),
                             [this, barShown](BuyCoinsPopup& shop)
                             {
                                 if (barShown)
                                     shop.OnClose.AddListener([this] { OpenTopCanvas(); });
                             });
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
    // The rest of the award, and the win popup, before the next frame is drawn.
    if (auto* engine = GetServices().Find<Platform::Engine>())
        engine->FastForward(
            [this]
            {
                const Popup* top = TopPopup();
                return isPlayingEndGameSequence || !top || !top->GetComponent<WinPopup>();
            });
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

} // namespace Quillaby
