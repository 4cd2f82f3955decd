#pragma once

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

struct GameConfiguration;
class GameScreen;

// The game screen's controls around the board, built in code: the pause
// button, the exit and the lives and coins counters (GameHud::FitControls
// gives them their places in the screen's layout), the scene's life regeneration, the screen's
// popup canvas over everything, and the change back to the map that the exit starts.
namespace GameControls
{

void Build(Platform::Scene& scene, GameScreen& screen, const GameConfiguration& config);

} // namespace GameControls

} // namespace Quillaby
