#pragma once

namespace Quillaby
{

struct LevelData;

namespace Platform
{
class IPrefs;
}

// How the map shows a level, from the frontier alone: the first level not yet
// won is current, those below it played, those above locked.
namespace LevelFrontier
{

enum class LevelState
{
    Current,
    Played,
    Locked,
};

struct LevelButtonLook
{
    LevelState State = LevelState::Locked;
    // Yellow stars on a played level, 0 to 3; a stored count the map does not
    // know (below 0, above 3) shows none.
    int Stars = 0;

    friend bool operator==(const LevelButtonLook&, const LevelButtonLook&) = default;
};

// "next_level", with 0 (absent) read as 1, and so is a damaged value below 1,
// which would otherwise lock every level.
int Frontier(const Platform::IPrefs& prefs);

LevelState StateOf(int numLevel, int frontier);

// The look of the button numbered numLevel; a number below 1 counts as played.
LevelButtonLook LookOf(const Platform::IPrefs& prefs, int numLevel);

// The stars a score earns on the level, 0 to 3.
int StarsEarned(int score, const LevelData& level);

// At the verdict of a win, in one batch, so a game closed during the award
// keeps all of it or none: the frontier moved past the level when it was the
// frontier (with unlocked_next_level telling the map), and the level's stars
// and best score raised to those of `score`.
void StoreWin(Platform::IPrefs& prefs, const LevelData& level, int score);

// After the award, in a second batch: the stars and best score raised to
// those of the final score; nothing is written when neither rises.
void RaiseBest(Platform::IPrefs& prefs, const LevelData& level, int score);

} // namespace LevelFrontier

} // namespace Quillaby
