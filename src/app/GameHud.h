#pragma once

#include "game/GoalSprites.h"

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

// The game screen's heads-up display, built in code on the 1080 × 1920
// reference canvas around the board: the score widget (mascot, score, bar and
// stars) and the moves banner in the top bar, the goals row below them. It
// takes the top 530 units: the board (a 9 × 9 one spans about 585 to 1520
// units from the top) and the powerup bar below it keep the rest.
namespace GameHud
{

// Makes "ScoreCanvas/ScoreWidget", "MovesCanvas/MovesLeftBanner/AmountLabel",
// "GoalsCanvas/GoalsWidget" and the powerup bar, and hands the widgets to the screen.
void Build(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas, GameScreen& screen);

// The parts of Build, each a canvas of its own.
ScoreWidget& BuildScore(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
void BuildMoves(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
GoalsWidget& BuildGoals(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas);
// The board's "No more moves" notice, hidden until a shuffle shows it.
void BuildShuffleNotice(Platform::Scene& scene);
// "PowerupsCanvas/BuyPowerupsWidget": the four powerup buttons under the
// board, each named after its PowerupType, its pressable part "Button".
BuyPowerupsWidget& BuildPowerups(Platform::Scene& scene, Platform::Render::SpriteAtlas& atlas,
                                 GameScreen& screen);

// The goal icons of the HUD, also shown by the goal popups.
GoalSprites GoalIcons(Platform::Render::SpriteAtlas& atlas);
// Small gold stars that leap from `star` (a UI object) and fall, played on demand.
Platform::Anim::ParticleSystem& StarBurst(Platform::GameObject& star,
                                          const Platform::Render::Sprite* sprite);

} // namespace GameHud

} // namespace Quillaby
