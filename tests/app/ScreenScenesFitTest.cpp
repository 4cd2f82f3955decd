/*
 * Lays out the home screen, the map and some popups in six window sizes, upright and wide, and
 * checks that named objects fit. The constructor hands the test's size to the headless game, so
 * each test instance runs in one window. A test opens a scene, lets a second pass, then looks up
 * rectangles by object name in a new layout pass and compares them with the window, the road or
 * one another.
 */
#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/UiNode.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "support/GameFixture.h"
#include "support/RectChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Gui::UiRect;

struct WindowSize
{
    int Width;
    int Height;
};

// Each size may stand here only once, as the test names are made from it.
constexpr WindowSize Sizes[] = {{720, 1280}, {1080, 1920}, {1280, 720},
                                {600, 800},  {1536, 2048}, {2560, 1440}};

// Within half a pixel: layout arithmetic is in floats.
bool Inside(const UiRect& inner, const UiRect& outer)
{
    return RectChecks::Inside(inner, outer, 0.5f);
}

bool Overlap(const UiRect& a, const UiRect& b)
{
    return RectChecks::Overlap(a, b, 0.5f);
}

using RectChecks::Describe;

class ScreenScenesFit : public testing::TestWithParam<WindowSize>
{
protected:
    // The options are filled in by a lambda called on the spot, because the game is built from
    // them in the initializer list.
    ScreenScenesFit()
        : game(
              []
              {
                  HeadlessGame::Options options;
                  options.ScreenWidth = GetParam().Width;
                  options.ScreenHeight = GetParam().Height;
                  return options;
              }())
    {
    }

    void Open(const char* scene)
    {
        game.App().LoadScene(scene);
        game.StepSeconds(1);
    }

    // The drawn rectangle, in window pixels, of each named object laid out now.
    std::map<std::string, UiRect> Rects(const std::vector<std::string>& names)
    {
        // The first node of a name wins, so a repeated name gives one entry and a missing one
        // gives none. Comparing the map's size with the number of names shows whether an object
        // was missing.
        std::map<std::string, UiRect> found;
        for (const auto& node : game.FreshUi().LayoutPass().Nodes())
            for (const std::string& name : names)
                if (node.Target->GetGameObject().Name() == name && !found.contains(name))
                    found.emplace(name, node.Screen);
        return found;
    }

    // Every object of that name laid out now.
    std::vector<UiRect> AllRects(const std::string& name)
    {
        // Keeps repeats, unlike Rects, for objects that share a name, such as the stars of
        // different levels.
        std::vector<UiRect> found;
        for (const auto& node : game.FreshUi().LayoutPass().Nodes())
            if (node.Target->GetGameObject().Name() == name)
                found.push_back(node.Screen);
        return found;
    }

    void ExpectInsideTheWindow(const std::map<std::string, UiRect>& rects)
    {
        const UiRect window{{0, 0}, {float(GetParam().Width), float(GetParam().Height)}};
        for (const auto& [name, rect] : rects)
            EXPECT_TRUE(Inside(rect, window)) << name << " " << Describe(rect);
    }

    void ExpectInsideTheWindowAndApart(const std::map<std::string, UiRect>& rects)
    {
        ExpectInsideTheWindow(rects);
        for (const auto& [name, rect] : rects)
        {
            for (const auto& [other, otherRect] : rects)
            {
                // The map's names are unique, so this leaves each pair once and no rectangle
                // against itself: Back, Coins and Lives give three checks, not nine.
                if (name >= other)
                    continue;
                EXPECT_FALSE(Overlap(rect, otherRect))
                    << name << " " << Describe(rect) << " overlaps " << other << " "
                    << Describe(otherRect);
            }
        }
    }

    GameFixture game;
};

TEST_P(ScreenScenesFit, TheHomeScreenShowsEverythingApart)
{
    Open(ScreenScenes::HomeSceneName);
    const auto rects = Rects({"Title", "Mascot", "Play", "Music", "Sound", "Settings"});
    ASSERT_EQ(rects.size(), 6u);
    ExpectInsideTheWindowAndApart(rects);
    // Looked up apart from the others, since the background lies under them all and would fail the
    // overlap check.
    const UiRect background = Rects({"Background"}).at("Background");
    EXPECT_NEAR(background.Size.X, float(GetParam().Width), 0.5f) << "the picture covers it";
    EXPECT_NEAR(background.Size.Y, float(GetParam().Height), 0.5f);
}

TEST_P(ScreenScenesFit, TheMapKeepsItsRoadCentredWithEveryLevelOnIt)
{
    // Every level but the last played with three stars, which their buttons show.
    for (int level = 1; level <= ScreenScenes::MapLevels; ++level)
        game.Prefs().SetInt(ProgressKeys::LevelStars(level), 3);
    // Stored before the map opens, so that the scene is built with the last level as the current
    // one.
    game.Prefs().SetInt(ProgressKeys::NextLevel, ScreenScenes::MapLevels);
    Open(ScreenScenes::MapSceneName);
    const auto header = Rects({"Back", "Lives", "Coins"});
    ASSERT_EQ(header.size(), 3u);
    ExpectInsideTheWindowAndApart(header);
    // The road's column: the three pictures stacked.
    const auto pictures = Rects({"map_snow", "map_forest", "map_meadow"});
    ASSERT_EQ(pictures.size(), 3u);
    const UiRect top = pictures.at("map_snow");
    // Left edge and width come from the snow picture, and the height is the meadow's bottom minus
    // the snow's top: from -900 to 1300 it would be 2200. The column may run past the window's top
    // and bottom, as only its width and centre are held against the window.
    const UiRect column{top.Min, {top.Size.X, pictures.at("map_meadow").Max().Y - top.Min.Y}};
    EXPECT_NEAR(column.PointAt({0.5f, 0.5f}).X, float(GetParam().Width) / 2, 1);
    EXPECT_LE(column.Size.X, float(GetParam().Width) + 1);
    // The scenery beside the road reaches both edges of a window wider than the road.
    for (const char* section : {"map_snow", "map_forest", "map_meadow"})
    {
        // Starts from the road picture and widens over its side pieces. Where a section has none,
        // the picture itself must reach both edges: in a window 1280 wide, from 0.5 or less to
        // 1279.5 or more.
        float left = pictures.at(section).Min.X;
        float right = pictures.at(section).Max().X;
        for (const UiRect& beside : AllRects(std::string(section) + "_side"))
        {
            left = std::min(left, beside.Min.X);
            right = std::max(right, beside.Max().X);
        }
        EXPECT_LE(left, 0.5f) << section;
        EXPECT_GE(right, float(GetParam().Width) - 0.5f) << section;
    }
    for (int level = 1; level <= ScreenScenes::MapLevels; ++level)
    {
        const std::string name = "Level" + std::to_string(level);
        // Names are compared whole, so Level1 would not also match Level10. The button is then
        // held against the column rather than the window, as the map can be taller than what is in
        // view.
        const auto node = Rects({name});
        ASSERT_EQ(node.size(), 1u) << name;
        const UiRect rect = node.at(name);
        EXPECT_TRUE(Inside(rect, column)) << name << " " << Describe(rect);
    }
    for (const char* star : {"Star1", "Star2", "Star3"})
    {
        const std::vector<UiRect> stars = AllRects(star);
        EXPECT_EQ(stars.size(), std::size_t(ScreenScenes::MapLevels - 1)) << "all but the current";
        for (const UiRect& rect : stars)
            EXPECT_TRUE(Inside(rect, column)) << star << " " << Describe(rect);
    }
}

TEST_P(ScreenScenesFit, APopupFitsWholeInTheWindow)
{
    Open(ScreenScenes::MapSceneName);
    ASSERT_TRUE(game.Press("Level1"));
    game.StepSeconds(1);
    // These two are checked against the window only, since a close button may well lie on its
    // frame.
    const auto rects = Rects({"Frame", "Close"});
    ASSERT_EQ(rects.size(), 2u);
    ExpectInsideTheWindow(rects);
}

// The tallest cards: the settings over the home screen, the coin shop over the map.
TEST_P(ScreenScenesFit, TheTallestPopupsFitWholeInTheWindow)
{
    const std::pair<const char*, const char*> popups[] = {{ScreenScenes::HomeSceneName, "Settings"},
                                                          {ScreenScenes::MapSceneName, "Coins"}};
    for (const auto& [scene, opener] : popups)
    {
        Open(scene);
        ASSERT_TRUE(game.Press(opener)) << opener;
        game.StepSeconds(1);
        const auto rects = Rects({"Frame", "Close"});
        ASSERT_EQ(rects.size(), 2u) << opener;
        // Adds the opener's name to failures reported inside the helper, which knows the
        // rectangles but not which popup they belong to.
        SCOPED_TRACE(opener);
        ExpectInsideTheWindow(rects);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenScenesFit, testing::ValuesIn(Sizes),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             // Gives suffixes such as 720x1280. GoogleTest wants them unique and
                             // made of letters, digits and underscores, hence the plain x.
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

} // namespace
} // namespace Quillaby
