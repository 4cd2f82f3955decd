#include "systems/UpdateScoreSystem.h"

#include "core/events/TileDestroyedEvent.h"
#include "game/GameScreen.h"
#include "game/GameState.h"
#include "game/ScoreWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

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

void UpdateScoreSystem::OnUpdate()
{
    const int frameTotal = gameConfig ? query.Count() * gameConfig->DefaultTileScore : 0;
    if (frameTotal <= 0)
        return;
    score += frameTotal;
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
