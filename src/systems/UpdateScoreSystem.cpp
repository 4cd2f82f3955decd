#include "systems/UpdateScoreSystem.h"

#include "core/events/TileDestroyedEvent.h"
#include "game/GameScreen.h"
#include "game/GameState.h"
#include "game/ScoreWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillaby
{

void UpdateScoreSystem::OnCreate()
{
    Enabled = false;
    query = GetEntityQuery<TileDestroyedEvent>();
}

void UpdateScoreSystem::Initialize()
{
    score = 0;
    Platform::GameObject* object = scene.Find(ScoreWidget::ScenePath);
    scoreWidget = object ? object->GetComponent<ScoreWidget>() : nullptr;
    if (scoreWidget)
        scoreWidget->UpdateScore(0);
    const auto* gameScreen = scene.FindObjectOfType<GameScreen>();
    gameState = gameScreen ? gameScreen->GetGameState() : nullptr;
    gameConfig = gameScreen ? gameScreen->GameConfig : nullptr;
}

int UpdateScoreSystem::AddTiles(int score, int tiles, int tileScore)
{
    const std::int64_t total = std::int64_t(score) + std::int64_t(tiles) * tileScore;
    return int(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void UpdateScoreSystem::OnUpdate()
{
    const int tiles = int(query.Count());
    if (!gameConfig || tiles == 0 || gameConfig->DefaultTileScore <= 0)
        return;
    score = AddTiles(score, tiles, gameConfig->DefaultTileScore);
    if (scoreWidget)
        scoreWidget->UpdateScore(score);
    if (gameState)
        gameState->Score = score;
}

void UpdateScoreSystem::OnGameRestarted()
{
    score = 0;
    if (gameState)
        gameState->Score = 0;
    if (scoreWidget)
        scoreWidget->OnGameRestarted();
}

} // namespace Quillaby
