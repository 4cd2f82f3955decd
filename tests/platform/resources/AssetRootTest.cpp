/*
 * Checks where the asset root is found, by building empty folder trees in a temporary folder and
 * searching from the place a program would run in. The expected folder in each tree holds a levels
 * folder.
 */
#include "platform/resources/AssetRoot.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

TEST(AssetRootTest, FindsTheAssetsFolderFromAFolderBelowIt)
{
    const TempFolder assets;
    // The assets folder is no ancestor of the start but a sibling of build, two steps up.
    const auto below = assets.Path() / "build" / "bin";
    std::filesystem::create_directories(below);
    std::filesystem::create_directories(assets.Path() / "assets" / "levels");

    EXPECT_EQ(FindAssetRoot(below), assets.Path() / "assets");
}

TEST(AssetRootTest, FindsAnInstalledAssetsFolder)
{
    const TempFolder assets;
    const auto bin = assets.Path() / "usr" / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(assets.Path() / "usr" / "share" / "quillaby" / "assets" /
                                        "levels");

    EXPECT_EQ(FindAssetRoot(bin), assets.Path() / "usr" / "share" / "quillaby" / "assets");
}

// Here the root is the quillaby folder itself, with no assets folder inside it.
TEST(AssetRootTest, FindsTheAssetsOfAGameInstalledUnderGames)
{
    const TempFolder prefix;
    const auto games = prefix.Path() / "usr" / "games";
    const auto data = prefix.Path() / "usr" / "share" / "games" / "quillaby";
    std::filesystem::create_directories(games);
    std::filesystem::create_directories(data / "levels");
    // A stray folder of another program's data must not be taken for ours.
    std::filesystem::create_directories(prefix.Path() / "usr" / "share" / "games" / "levels");

    EXPECT_EQ(FindAssetRoot(games), data);
}

// QUILLABY_SOURCE_DIR has to be defined when the test is compiled.
TEST(AssetRootTest, DefaultAssetRootOfATestIsTheRepoAssetsFolder)
{
    EXPECT_EQ(DefaultAssetRoot(), std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets");
}

} // namespace
} // namespace Quillaby::Platform
