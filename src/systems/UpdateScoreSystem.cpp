/*
 * Counts the frame's TileDestroyedEvent entities and turns them into points. Play holds the score,
 * while the display and the GameState receive copies of each new total. OnCreate fetches Play and
 * has to come before Initialize, which looks up the display, the state and the configuration.
 */
#include "systems/UpdateScoreSystem.h"

#include "board/Play.h"
#include "core/GameState.h"
#include "core/events/TileDestroyedEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "systems/IGameScreen.h"
#include "systems/IScoreDisplay.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillaby
{

void UpdateScoreSystem::OnCreate()
{
    Enabled = false;
    query = GetEntityQuery<TileDestroyedEvent>();
    play = &scene.GetServices().Get<Play>();
}

void UpdateScoreSystem::Initialize()
{
    play->SetScore(0);
    Platform::GameObject* object = scene.Find(IScoreDisplay::ScenePath);
    scoreWidget = object ? object->GetComponent<IScoreDisplay>() : nullptr;
    if (scoreWidget)
        scoreWidget->UpdateScore(0);
    const auto* gameScreen = scene.FindObjectOfType<IGameScreen>();
    gameState = gameScreen ? gameScreen->GetGameState() : nullptr;
    // While this is null, OnUpdate adds no points.
    gameConfig = gameScreen ? gameScreen->GetGameConfig() : nullptr;
}

int UpdateScoreSystem::AddTiles(int score, int tiles, int tileScore)
{
    // Widened before multiplying: 2147483600 plus 10 tiles of 10 gives 2147483700, which the next
    // line cuts to 2147483647.
    const std::int64_t total = std::int64_t(score) + std::int64_t(tiles) * tileScore;
    return int(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void UpdateScoreSystem::OnUpdate()
{
    const int tiles = int(query.Count());
    if (!gameConfig || tiles == 0 || gameConfig->DefaultTileScore <= 0)
        return;
    play->SetScore(AddTiles(play->Score(), tiles, gameConfig->DefaultTileScore));
    if (scoreWidget)
        scoreWidget->UpdateScore(play->Score());
    if (gameState)
        gameState->Score = play->Score();
}

void UpdateScoreSystem::OnGameRestarted()
{
    // Clears the copies only; Play's score is zeroed in Initialize.
    if (gameState)
        gameState->Score = 0;
    if (scoreWidget)
        scoreWidget->OnGameRestarted();
}

} // namespace Quillaby
