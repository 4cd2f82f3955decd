#pragma once

#include "board/Play.h"
#include "core/GameConfiguration.h"
#include "core/IRestartable.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class GameState;
class IScoreDisplay;

// Adds DefaultTileScore for every destroyed colour tile, once per frame, to
// the Play's score, shown on the score display and copied to the screen's
// GameState. It reads the TileDestroyedEvent
// entities without destroying them: CollectTilesGoalTrackingSystem, later in
// the frame, does.
class UpdateScoreSystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    explicit UpdateScoreSystem(Platform::Scene& scene) : scene(scene) {}

    // At level start, after the game screen made its GameState.
    void Initialize();
    void OnGameRestarted() override;

    int Score() const { return play->Score(); }

    // The score after `tiles` more tiles of `tileScore` each; it stops at the
    // largest int instead of wrapping negative.
    static int AddTiles(int score, int tiles, int tileScore);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    IScoreDisplay* scoreWidget = nullptr;
    const GameConfiguration* gameConfig = nullptr;
    GameState* gameState = nullptr;
    Play* play = nullptr;
};

} // namespace Quillaby
