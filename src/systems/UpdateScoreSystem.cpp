#include "systems/UpdateScoreSystem.h"

#include "core/GameState.h"
#include "core/events/TileDestroyedEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "systems/IGameScreen.h"
#include "systems/IScoreDisplay.h"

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
    Platform::GameObject* object = scene.Find(IScoreDisplay::ScenePath);
    scoreWidget = object ? object->GetComponent<IScoreDisplay>() : nullptr;
    if (scoreWidget)
        scoreWidget->UpdateScore(0);
    const auto* gameScreen = scene.FindObjectOfType<IGameScreen>();
    gameState = gameScreen ? gameScreen->GetGameState() : nullptr;
    gameConfig = gameScreen ? gameScreen->GetGameConfig() : nullptr;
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
