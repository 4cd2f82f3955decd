#pragma once

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

// The level editor's scene, built in code: the grid and its palette, the
// level's fields, the commands (back, undo, redo, save, play-test), and a
// place kept for the bot test's panel. It edits the LevelDraft service.
namespace EditorScene
{

inline constexpr const char* Name = "Editor";
// The region the bot test's panel fills: under the goals, or its own column
// on a flat window.
inline constexpr const char* BotPanelName = "BotTestPanel";

void Build(Platform::Scene& scene);

} // namespace EditorScene

} // namespace Quillaby
