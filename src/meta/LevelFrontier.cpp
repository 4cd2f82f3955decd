/*
 * Works out level states from the stored frontier and writes the results of won levels. Reading
 * goes from Frontier through StateOf to LookOf; writing goes from StarsEarned through AddBest into
 * a batch, which StoreWin or RaiseBest applies.
 */
#include "meta/LevelFrontier.h"

#include "core/LevelData.h"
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
    if (numLevel == frontier)
        return LevelState::Current;
    return numLevel < frontier ? LevelState::Played : LevelState::Locked;
}

LevelButtonLook LookOf(const Platform::IPrefs& prefs, int numLevel)
{
    const LevelState state = StateOf(numLevel, Frontier(prefs));
    if (state != LevelState::Played)
        return {state, 0};
    // Stars are read for played levels alone, so a count stored for a current or locked level
    // isn't shown.
    const int stars = prefs.GetInt(ProgressKeys::LevelStars(numLevel));
    return {state, stars >= 1 && stars <= 3 ? stars : 0};
}

int StarsEarned(int score, const LevelData& level)
{
    // Tested from the highest threshold down: with thresholds 100, 200 and 300, a score of 250
    // fails the first test and returns 2 at the second.
    if (score >= level.Star3Score)
        return 3;
    if (score >= level.Star2Score)
        return 2;
    return score >= level.Star1Score ? 1 : 0;
}

namespace
{

// The level's stars and best score raised to those of `score`; false when neither rises.
bool AddBest(Platform::PrefsBatch& batch, const Platform::IPrefs& prefs, const LevelData& level,
             int score)
{
    const std::string starsKey = ProgressKeys::LevelStars(level.Number);
    const std::string scoreKey = ProgressKeys::LevelScore(level.Number);
    const int stars = StarsEarned(score, level);
    // Stars and score are compared separately, so a better score within the same star band writes
    // just the score, and a worse replay lowers neither.
    const bool raisesStars = stars > prefs.GetInt(starsKey);
    const bool raisesScore = score > prefs.GetInt(scoreKey);
    if (raisesStars)
        batch.SetInt(starsKey, stars);
    if (raisesScore)
        batch.SetInt(scoreKey, score);
    return raisesStars || raisesScore;
}

} // namespace

void StoreWin(Platform::IPrefs& prefs, const LevelData& level, int score)
{
    Platform::PrefsBatch batch;
    // Winning level 7 at frontier 7 stores frontier 8 and flag 1. Replaying level 3 afterwards
    // leaves 8 in place and stores flag 0, so the map doesn't play a walk for it.
    const bool atFrontier = Frontier(prefs) == level.Number;
    if (atFrontier)
        batch.SetInt(ProgressKeys::NextLevel, level.Number + 1);
    batch.SetInt(ProgressKeys::UnlockedNextLevel, atFrontier ? 1 : 0);
    AddBest(batch, prefs, level, score);
    prefs.Apply(batch);
}

void RaiseBest(Platform::IPrefs& prefs, const LevelData& level, int score)
{
    Platform::PrefsBatch batch;
    if (AddBest(batch, prefs, level, score))
        prefs.Apply(batch);
}

} // namespace Quillaby::LevelFrontier
