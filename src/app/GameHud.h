#pragma once

#include "core/PowerupType.h"
#include "ui/GoalSprites.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Anim
{
class ParticleSystem;
}
namespace Render
{
class SpriteAtlas;
struct Sprite;
} // namespace Render
} // namespace Quillaby::Platform

namespace Quillaby
{

class BuyPowerupsWidget;
class GameScreen;
class GoalsWidget;
class ScoreWidget;

// The game screen's heads-up display, built in code: the score widget (mascot,
// score, bar and stars), the moves banner, the goals row, the level's number
// and the powerup bar, each a panel that GameScreenFit places in its rectangle of the
// GameScreenLayout on every resize.
namespace GameHud
{

// Makes "ScoreCanvas/ScoreWidget", "MovesCanvas/MovesLeftBanner/AmountLabel",
// "GoalsCanvas/GoalsWidget", "LevelCanvas/LevelLabel" and
// "PowerupsCanvas/BuyPowerupsWidget", hands the widgets
// to the screen and the panels to a "ScreenFit" object.
void Build(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas, GameScreen& screen);

// Hands the pause and exit buttons and the lives and coins counters of
// "ControlsCanvas" (GameControls) to the "ScreenFit" object.
void FitControls(Platform::Scene& scene);

// The parts of Build, each a canvas of its own.
ScoreWidget& BuildScore(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
Platform::GameObject& BuildMoves(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
GoalsWidget& BuildGoals(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
// The board's "No more moves" notice, hidden until a shuffle shows it; its
// area, to lay over the board.
Platform::GameObject& BuildShuffleNotice(Platform::Scene& scene);
// "PowerupsCanvas/BuyPowerupsWidget": the four powerup buttons filling the
// bar's root, each named after its PowerupType, its pressable part "Button".
BuyPowerupsWidget& BuildPowerups(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas,
                                 GameScreen& screen);
// The scene path of a powerup's pressable button in that bar.
std::string PowerupButtonPath(PowerupType type);

// The goal icons of the HUD, also shown by the goal popups.
GoalSprites GoalIcons(Platform::Render::SpriteAtlas& atlas);
// Small gold stars that leap from `star` (a UI object) and fall, played on demand.
Platform::Anim::ParticleSystem& StarBurst(Platform::GameObject& star,
                                          const Platform::Render::Sprite* sprite);

} // namespace GameHud

} // namespace Quillaby
