/*
 * Runs ProgressCheck::Repair over an in-memory prefs store and checks what it leaves behind, what
 * it returns and what it writes to stderr. An int outside its key's range is clamped, a value of
 * the wrong type loses its key, and a key it has no rule for stays as stored. The return value
 * counts the repaired keys.
 */
#include "core/ProgressCheck.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/InMemoryPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>

namespace Quillaby
{
namespace
{

using testing::HasSubstr;
using Value = Platform::InMemoryPrefs::Value;

TEST(ProgressCheckTest, StoredValuesOutOfRangeAreClampedAndWrongTypesReadAsAbsent)
{
    // Each row holds one bad value. With 5 as the highest number of lives, 1000000 lives become 5
    // and -3 become 0, while the text "5" is not converted but removed.
    const struct
    {
        std::string Key;
        Value Stored;
        // No value: the key is gone.
        std::optional<int> Read;
    } cases[] = {
        {"num_lives", 1000000, 5},
        {"num_lives", -3, 0},
        {"num_lives", std::string("5"), std::nullopt},
        {"num_coins", -50, 0},
        {"num_coins", std::string("lots"), std::nullopt},
        {"level_stars_4", 7, 3},
        {"level_stars_4", -1, 0},
        {"level_score_2", -10, 0},
        {"num_boosters_1", -2, 0},
        {"next_level", -4, 0},
        {"unlocked_next_level", 9, 1},
        {"music_enabled", 2, 1},
        {"hint_enabled", -1, 0},
        {"next_life_time", 12, std::nullopt},
    };
    for (const auto& c : cases)
    {
        Platform::InMemoryPrefs prefs;
        // Two good values sit beside the bad one, so a repair that wipes or counts too much fails.
        prefs.Apply(Platform::PrefsBatch().SetInt("num_boosters_0", 5).SetInt("level_stars_1", 2));
        if (const int* number = std::get_if<int>(&c.Stored))
            prefs.SetInt(c.Key, *number);
        else
            prefs.SetString(c.Key, std::get<std::string>(c.Stored));

        testing::internal::CaptureStderr();
        EXPECT_EQ(ProgressCheck::Repair(prefs, 5), 1) << c.Key;
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_THAT(said, HasSubstr("\"" + c.Key + "\"")) << "the key is named";
        // The default -99 matches no expected number, so a removed key cannot pass for one clamped
        // to 0.
        if (c.Read)
            EXPECT_EQ(prefs.GetInt(c.Key, -99), *c.Read) << c.Key;
        else
            EXPECT_FALSE(prefs.HasKey(c.Key)) << c.Key;
        EXPECT_EQ(prefs.GetInt("num_boosters_0"), 5) << "good values stay";
        EXPECT_EQ(prefs.GetInt("level_stars_1"), 2);
        // A second run finds nothing left to repair and must stay silent.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ProgressCheck::Repair(prefs, 5), 0) << c.Key << ": named once";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(ProgressCheckTest, KeysOutsideTheTableAreLeftAsTheyAre)
{
    Platform::InMemoryPrefs prefs;
    prefs.Apply(Platform::PrefsBatch()
                    .SetInt("level_stars_x", 9)
                    .SetInt("paid_purchase_t1", 1)
                    .SetInt("available_colors_0", 40)
                    .SetString("something_else", "kept"));
    EXPECT_EQ(ProgressCheck::Repair(prefs, 5), 0);
    EXPECT_EQ(prefs.GetInt("level_stars_x"), 9);
    EXPECT_TRUE(prefs.HasKey("paid_purchase_t1")) << "a paid purchase counts by its presence";
    EXPECT_EQ(prefs.GetInt("available_colors_0"), 40);
}

} // namespace
} // namespace Quillaby
