/*
 * Runs a table of stored progress against the look of one map button, with a new in-memory store
 * for each row so that no row sees another's values. A row sets the next level or leaves it
 * absent, the same star counts are then written for every row, and the resulting state and stars
 * are compared as one value.
 */
#include "meta/LevelFrontier.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/InMemoryPrefs.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Quillaby
{
namespace
{

using LevelFrontier::LevelButtonLook;
using LevelFrontier::LevelState;

TEST(LevelFrontier, EachButtonIsCurrentPlayedOrLockedByTheFrontier)
{
    struct Case
    {
        std::optional<int> nextLevel;
        int numLevel;
        LevelButtonLook look;
    };
    // Absent, 0 and -4 all put the frontier at level 1. With 4 stored, level 2 is below it and
    // shows its 3 stars, level 4 is the frontier itself and level 5 is beyond it.
    const std::vector<Case> table{
        {std::nullopt, 1, {LevelState::Current, 0}},
        {std::nullopt, 2, {LevelState::Locked, 0}},
        {std::nullopt, 0, {LevelState::Played, 0}},
        {0, 1, {LevelState::Current, 0}},
        {-4, 1, {LevelState::Current, 0}},
        {4, 1, {LevelState::Played, 0}},
        {4, 2, {LevelState::Played, 3}},
        {4, 3, {LevelState::Played, 0}},
        {4, 4, {LevelState::Current, 0}},
        {4, 5, {LevelState::Locked, 0}},
        {4, 6, {LevelState::Locked, 0}},
        {31, 30, {LevelState::Played, 2}},
    };
    for (const Case& c : table)
    {
        Platform::InMemoryPrefs prefs;
        if (c.nextLevel)
            prefs.SetInt(ProgressKeys::NextLevel, *c.nextLevel);
        // Level 3 holds a count the map does not know; 4 and 6 hold stars
        // that a current or locked button does not show.
        const std::vector<std::pair<int, int>> stars{{1, 0}, {2, 3}, {3, 7},
                                                     {4, 2}, {6, 1}, {30, 2}};
        for (const auto& [level, count] : stars)
            prefs.SetInt(ProgressKeys::LevelStars(level), count);
        const LevelButtonLook look = LevelFrontier::LookOf(prefs, c.numLevel);
        EXPECT_EQ(look, c.look) << "level " << c.numLevel << ", next_level "
                                << (c.nextLevel ? std::to_string(*c.nextLevel) : "absent");
    }
}

} // namespace
} // namespace Quillaby
