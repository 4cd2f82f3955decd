#include "systems/UpdateScoreSystem.h"

#include "core/events/TileDestroyedEvent.h"
#include "game/GameScreen.h"
#include "game/GameState.h"
#include "game/ScoreWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cassert>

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
    assert(scoreWidget && "the game scene has a score widget at ScoreCanvas/ScoreWidget");
    scoreWidget->UpdateScore(0);
    const auto* gameScreen = scene.FindObjectOfType<GameScreen>();
    assert(gameScreen && gameScreen->GameConfig && "the game scene has a configured game screen");
    gameState = gameScreen->GetGameState();
    gameConfig = gameScreen->GameConfig;
}

void UpdateScoreSystem::OnUpdate()
{
    const int frameTotal = query.Count() * gameConfig->DefaultTileScore;
    if (frameTotal <= 0)
        return;
    score += frameTotal;
    scoreWidget->UpdateScore(score);
    if (gameState)
        gameState->Score = score;
}

void UpdateScoreSystem::OnGameRestarted()
{
    score = 0;
    if (gameState)
        gameState->Score = 0;
    scoreWidget->OnGameRestarted();
}

} // namespace Quillaby
