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
// button and the exit at the bottom corners with the lives and coins between
// them, the scene's life regeneration, the screen's popup canvas over
// everything, and the change back to the map that the exit starts.
namespace GameControls
{

void Build(Platform::Scene& scene, GameScreen& screen, const GameConfiguration& config);

} // namespace GameControls

} // namespace Quillaby
