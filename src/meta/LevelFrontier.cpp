/*
 * Derives a map button's look from the stored frontier and, for played levels, the stored stars.
 */
#include "meta/LevelFrontier.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"

#include <algorithm>

namespace Quillaby::LevelFrontier
{

int Frontier(const Platform::IPrefs& prefs)
{
    return std::max(prefs.GetInt(ProgressKeys::NextLevel), 1);
}

LevelState StateOf(int numLevel, int frontier)
{
    // With a frontier of 5, level 4 is played, 5 is current and 6 is locked.
    if (numLevel == frontier)
        return LevelState::Current;
    return numLevel < frontier ? LevelState::Played : LevelState::Locked;
}

LevelButtonLook LookOf(const Platform::IPrefs& prefs, int numLevel)
{
    const LevelState state = StateOf(numLevel, Frontier(prefs));
    // Stars stored for a level at or above the frontier are not read.
    if (state != LevelState::Played)
        return {state, 0};
    const int stars = prefs.GetInt(ProgressKeys::LevelStars(numLevel));
    return {state, stars >= 1 && stars <= 3 ? stars : 0};
}

} // namespace Quillaby::LevelFrontier
