/*
 * Runs one set of tests against both the in-memory and the SQLite preferences, so the two must
 * behave alike through IPrefs. The tests cover defaults for absent keys, replacing and deleting, a
 * key changing its type, text that looks like SQL, and batches. Every test gets its own folder and
 * store, so nothing carries over between them.
 */
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "support/TempFolder.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace Quillaby::Platform
{
namespace
{

template <class T> class PrefsTest : public testing::Test
{
protected:
    // The SQLite store needs a file path and the other takes none. With if constexpr the unused
    // branch is not compiled for a given type, so each backend needs just its own constructor.
    std::unique_ptr<IPrefs> Make()
    {
        if constexpr (std::is_same_v<T, SqlitePrefs>)
        {
            return std::make_unique<SqlitePrefs>(folder.Path() / "progress.db");
        }
        else
        {
            return std::make_unique<T>();
        }
    }

    // Must stay above prefs: members are built in order, so Make can already use the path, and the
    // store is destroyed before the folder.
    TempFolder folder;
    std::unique_ptr<IPrefs> prefs = Make();
};

using Backends = testing::Types<InMemoryPrefs, SqlitePrefs>;
TYPED_TEST_SUITE(PrefsTest, Backends);

TYPED_TEST(PrefsTest, AbsentKeysReadAsDefaults)
{
    // The base class depends on the type parameter, so its members are reached through this.
    auto& prefs = *this->prefs;
    EXPECT_FALSE(prefs.HasKey("num_coins"));
    EXPECT_EQ(prefs.GetInt("num_coins"), 0);
    EXPECT_EQ(prefs.GetInt("num_coins", 100), 100);
    EXPECT_EQ(prefs.GetString("next_life_time"), "");
    EXPECT_EQ(prefs.GetString("next_life_time", "none"), "none");
}

TYPED_TEST(PrefsTest, WritesAreReadBackAndReplaced)
{
    auto& prefs = *this->prefs;
    prefs.SetInt("num_coins", 90);
    prefs.SetInt("num_coins", 80);
    // The extremes of int must survive storage without being clipped or wrapped.
    prefs.SetInt("level_score_1", INT_MIN);
    prefs.SetInt("level_score_2", INT_MAX);
    prefs.SetString("next_life_time", "-8584035886854775808");
    prefs.SetString("empty", "");

    EXPECT_TRUE(prefs.HasKey("num_coins"));
    EXPECT_EQ(prefs.GetInt("num_coins"), 80);
    EXPECT_EQ(prefs.GetInt("level_score_1"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("level_score_2"), INT_MAX);
    EXPECT_EQ(prefs.GetString("next_life_time"), "-8584035886854775808");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
}

TYPED_TEST(PrefsTest, AKeyHoldsOneTypeAtATime)
{
    auto& prefs = *this->prefs;
    prefs.SetInt("key", 5);
    // A key of the other type reads as if absent. Nothing is converted: the text "12" gives the
    // default -1, not 12.
    EXPECT_EQ(prefs.GetString("key", "other type"), "other type");
    prefs.SetString("key", "12");
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetString("key"), "12");
}

TYPED_TEST(PrefsTest, DeleteKeyRemovesOnlyThatKey)
{
    auto& prefs = *this->prefs;
    prefs.SetInt("level_stars_1", 3);
    prefs.SetInt("level_stars_31", 2);
    prefs.DeleteKey("level_stars_1");
    // Deleting a key that was not written is allowed and has no effect.
    prefs.DeleteKey("never_written");

    EXPECT_FALSE(prefs.HasKey("level_stars_1"));
    EXPECT_EQ(prefs.GetInt("level_stars_1"), 0);
    EXPECT_EQ(prefs.GetInt("level_stars_31"), 2);
}

TYPED_TEST(PrefsTest, KeysAndValuesAreStoredVerbatim)
{
    // Quotes, statements, wildcards, parameter markers, UTF-8 bytes and line breaks must all be
    // handled as plain data, in keys as well as values.
    const std::pair<const char*, const char*> entries[] = {
        {"it's", "\"quoted\" 'value'"},
        {"'); DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
        {"%_*?", "?1 ?2 :key @value $type"},
        {"caf\xc3\xa9 \xe2\x9c\x93", "line one\nline two\ttab"},
        {"", "empty key"},
    };
    auto& prefs = *this->prefs;
    for (const auto& [key, value] : entries)
    {
        prefs.SetString(key, value);
    }
    // Reading starts after all writes are done, so an entry that damages another shows up.
    for (const auto& [key, value] : entries)
    {
        EXPECT_EQ(prefs.GetString(key), value) << key;
    }
    // Would be true if the key "it's" had been cut off at its quote.
    EXPECT_FALSE(prefs.HasKey("it"));
}

TYPED_TEST(PrefsTest, ABatchWritesEveryKeyAndItsLastWriteOfAKeyWins)
{
    auto& prefs = *this->prefs;
    prefs.SetString("num_coins", "text before");
    prefs.SetInt("untouched", 7);
    prefs.SetInt("deleted", 1);
    // Calls take effect in the order written: 600 replaces 500, and a key set and then deleted in
    // the same batch is gone. The number also replaces the text stored earlier under num_coins.
    prefs.Apply(PrefsBatch()
                    .SetInt("num_coins", 500)
                    .SetString("paid_purchase_t1", "coins_1")
                    .DeleteKey("deleted")
                    .SetInt("num_coins", 600)
                    .SetInt("written_then_deleted", 2)
                    .DeleteKey("written_then_deleted"));

    EXPECT_EQ(prefs.GetInt("num_coins"), 600);
    EXPECT_EQ(prefs.GetString("paid_purchase_t1"), "coins_1");
    EXPECT_EQ(prefs.GetInt("untouched"), 7);
    EXPECT_FALSE(prefs.HasKey("deleted"));
    EXPECT_FALSE(prefs.HasKey("written_then_deleted"));
    // An empty batch is valid and changes nothing.
    prefs.Apply(PrefsBatch());
    EXPECT_EQ(prefs.GetInt("num_coins"), 600);
}

} // namespace
} // namespace Quillaby::Platform
