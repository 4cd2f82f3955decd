#pragma once

namespace Quillaby
{

class GameApp;

// The browser page's view of the game, for the browser tests and benchmark:
// quillaby_frames() counts the frames shown, and quillaby_probe() (both
// exported to JavaScript) returns, as JSON, the frames, the scene, the
// open popups, the buttons a finger can reach and where (canvas pixels), the
// store's coins, lives, frontier and stars, and on the game screen the moves,
// the goals and each cell's colour and centre. Only the web build has it.
namespace WebProbe
{

// `app` must outlive the page (it does: the browser's loop never returns).
void Publish(GameApp& app);

} // namespace WebProbe

} // namespace Quillaby
