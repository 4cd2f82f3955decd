#include "platform/resources/AssetRoot.h"

#include "platform/resources/TempAssets.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

TEST(AssetRootTest, FindsTheAssetsFolderFromAFolderBelowIt)
{
    const TempAssets assets;
    const auto below = assets.Root() / "build" / "bin";
    std::filesystem::create_directories(below);
    std::filesystem::create_directories(assets.Root() / "assets" / "levels");

    EXPECT_EQ(FindAssetRoot(below), assets.Root() / "assets");
}

TEST(AssetRootTest, FindsAnInstalledAssetsFolder)
{
    const TempAssets assets;
    const auto bin = assets.Root() / "usr" / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(assets.Root() / "usr" / "share" / "quillaby" / "assets" /
                                        "levels");

    EXPECT_EQ(FindAssetRoot(bin), assets.Root() / "usr" / "share" / "quillaby" / "assets");
}

TEST(AssetRootTest, DefaultAssetRootOfATestIsTheRepoAssetsFolder)
{
    EXPECT_EQ(DefaultAssetRoot(), std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets");
}

} // namespace
} // namespace Quillaby::Platform
