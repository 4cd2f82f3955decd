/*
 * Checks loading of levels and configuration from an assets folder on disk. Each test writes files
 * into a temporary folder, opens Resources on it and goes through FileUtils, which turns a level
 * number into a resource path and returns a record or a message naming the file.
 */
#include "core/FileUtils.h"

#include "platform/resources/Resources.h"
#include "support/ConfigurationText.h"
#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

TEST(FileUtils, LoadsLevelsByNumberUnderLevelsPath)
{
    TempFolder assets("assets");
    assets.Write("levels/0.json", SmallLevel(0));
    assets.Write("levels/12.json", SmallLevel(12));
    const Platform::Resources resources(assets.Path());

    // The resource path has a capital L and no extension, while the file on disk is
    // levels/12.json; Resources makes the translation.
    EXPECT_EQ(FileUtils::LevelPath(12), "Levels/12");
    EXPECT_EQ(FileUtils::LevelPath(0), "Levels/0");
    const auto zero = FileUtils::LoadLevel(resources, 0);
    ASSERT_TRUE(zero.Ok()) << zero.Error;
    EXPECT_EQ(zero.Value->Number, 0);
    const auto twelve = FileUtils::LoadLevel(resources, 12);
    ASSERT_TRUE(twelve.Ok()) << twelve.Error;
    EXPECT_EQ(twelve.Value->Tiles[1].SlotType, SlotType::Ice);
    EXPECT_TRUE(FileUtils::FileExists(resources, "Levels/12"));
}

TEST(FileUtils, MissingOrBadLevelYieldsNoRecordAndAMessage)
{
    TempFolder assets("assets");
    assets.Write("levels/3.json", R"({"Number": 3, "Width": 1})");
    const Platform::Resources resources(assets.Path());

    const auto missing = FileUtils::LoadLevel(resources, 7);
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error, "assets/levels/7.json: no such file");
    EXPECT_FALSE(FileUtils::FileExists(resources, "Levels/7"));

    const auto bad = FileUtils::LoadLevel(resources, 3);
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(bad.Error, "assets/levels/3.json: Width: is 1, must be 2 to 16");
    // The file is there but holds no valid level, and FileExists still answers false, so true
    // means more than presence on disk.
    EXPECT_FALSE(FileUtils::FileExists(resources, "Levels/3"));

    // Written after Resources was opened and still found, so files are looked up at the time of
    // the call. The content is a valid level; only its number disagrees with the name.
    assets.Write("levels/5.json", SmallLevel(6));
    const auto misnumbered = FileUtils::LoadLevel(resources, 5);
    EXPECT_FALSE(misnumbered.Ok());
    EXPECT_EQ(misnumbered.Error, "assets/levels/5.json: Number: is 6, the file name says 5");

    // One byte over the limit, the smallest size that must be refused.
    assets.Write("levels/6.json", std::string(Platform::Resources::MaxTextBytes + 1, ' '));
    EXPECT_EQ(FileUtils::LoadLevel(resources, 6).Error,
              "assets/levels/6.json: is larger than 1000000 bytes");

    EXPECT_FALSE(FileUtils::LoadLevel(resources, -1).Ok());
    EXPECT_FALSE(FileUtils::FileExists(resources, "Levels/../config/game"));
}

TEST(FileUtils, LoadsTheConfiguration)
{
    TempFolder assets("assets");
    assets.Write("config/game.json", ValidConfiguration());
    const Platform::Resources resources(assets.Path());
    const auto config = FileUtils::LoadConfiguration(resources);
    ASSERT_TRUE(config.Ok()) << config.Error;
    EXPECT_EQ(config.Value->MaxLives, 5);
}

} // namespace
} // namespace Quillaby
