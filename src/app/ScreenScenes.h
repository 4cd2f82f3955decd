#pragma once

#include <filesystem>

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

struct GameConfiguration;

// The two scenes around the levels, built in code: "Home" (the title, Play,
// the music and sound switches) and "Map" (one button per level, the lives
// and coins). Each has its screen on a canvas over a full-screen picture.
namespace ScreenScenes
{

inline constexpr const char* HomeSceneName = "Home";
inline constexpr const char* MapSceneName = "Map";
inline constexpr const char* GameSceneName = "Game";
inline constexpr int MapLevels = 30;
// Sorting order of each screen's canvas, over every other canvas of its scene.
inline constexpr int ScreenCanvasOrder = 100;
inline constexpr float FadeSeconds = 0.8f;

void BuildHome(Platform::Scene& scene, const GameConfiguration& config);
void BuildMap(Platform::Scene& scene, const GameConfiguration& config);

} // namespace ScreenScenes

} // namespace Quillaby
