#pragma once

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class GameScreen;

// The game screen's controls around the board, built in code: the pause
// button and the exit at the bottom corners, the screen's popup canvas over
// everything, and the change back to the map that the exit starts.
namespace GameControls
{

void Build(Platform::Scene& scene, GameScreen& screen);

} // namespace GameControls

} // namespace Quillaby
