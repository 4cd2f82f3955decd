#pragma once

namespace Quillaby
{

struct GameConfiguration;
struct LevelData;
class GameState;

// The game screen as the board's systems see it: what the play is, whether
// the board may take input, and where the verdict goes. The screen object
// is named ObjectName; the systems' timed steps belong to it.
class IGameScreen
{
public:
    static constexpr const char* ObjectName = "GameScreen";

    virtual ~IGameScreen() = default;

    // Null until the scene sets it.
    virtual const GameConfiguration* GetGameConfig() const = 0;
    // The record read at level start.
    virtual const LevelData& GetLevelData() const = 0;
    // Null before the level starts.
    virtual GameState* GetGameState() const = 0;
    virtual bool HasOpenPopups() const = 0;
    virtual bool IsPlayingEndGameSequence() const = 0;
    // Hides the hint shown while a powerup waits for its target.
    virtual void DisablePowerupOverlay() = 0;
    // Each runs once per play.
    virtual void OnPlayerWon() = 0;
    virtual void OnPlayerLost() = 0;
    // The board settled during the end-game award: its next detonation.
    virtual void AdvanceEndGameSequence() = 0;
};

} // namespace Quillaby
