/*
 * Runs the same steps in two headless games, one drawing throughout and one with drawing switched
 * off. While drawing is off, the count of presented frames must stand still. Drawing then goes
 * back on for a single frame, and both games must agree on their labels and on the bytes of their
 * screenshots. Both games have to be stepped by the same amounts, or their animations would
 * differ.
 */
#include "app/ScreenScenes.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiLayoutPass.h"
#include "platform/gui/UiSystem.h"
#include "platform/render/Renderer.h"
#include "support/GameFixture.h"
#include "support/RectChecks.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps the PNG bytes as they are, so two pictures can be compared as strings.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each label's text, where it was drawn and at what size.
std::vector<std::string> DrawnLabels(HeadlessGame& game)
{
    std::vector<std::string> labels;
    for (const auto& node : game.FreshUi().LayoutPass().Nodes())
        if (const auto* label = dynamic_cast<const Platform::Gui::Label*>(node.Target))
            labels.push_back(label->Text() + " " + RectChecks::Describe(label->DrawnRect()) + " " +
                             std::to_string(label->DrawnPixelSize()));
    return labels;
}

int Presented(HeadlessGame& game)
{
    return game.App().GetRenderer().PresentedFrames();
}

// The map (its avatar bobs) with a popup opening over it: frames that change
// all the time, stepped drawn or undrawn.
void OpenLivesOnTheMap(HeadlessGame& game)
{
    game.App().LoadScene(ScreenScenes::MapSceneName);
    game.StepSeconds(1);
    ASSERT_TRUE(game.Press("Lives"));
    game.StepSeconds(0.5f);
}

TEST(HeadlessDrawing, UndrawnFramesPresentNothingAndTheNextDrawnOneShowsAllThatChanged)
{
    HeadlessGame::Options options;
    options.Drawing = true;
    GameFixture drawn(options);
    GameFixture undrawn(options);
    undrawn.SetDrawing(false);
    // Taken after drawing is switched off, so frames presented while the game was being built are
    // not counted against it.
    const int before = Presented(undrawn);

    OpenLivesOnTheMap(drawn);
    OpenLivesOnTheMap(undrawn);
    EXPECT_EQ(Presented(undrawn), before);
    EXPECT_GT(Presented(drawn), before + 10) << "frames that change were presented";

    undrawn.SetDrawing(true);
    undrawn.StepFrames(1);
    // The drawn game takes the same single frame, which keeps both at the same moment of their
    // animations.
    drawn.StepFrames(1);
    EXPECT_EQ(Presented(undrawn), before + 1);
    const std::vector<std::string> labels = DrawnLabels(drawn);
    // Two empty lists would also be equal, so there must be labels to compare.
    EXPECT_GT(labels.size(), 3u);
    EXPECT_EQ(DrawnLabels(undrawn), labels);

    TempFolder folder;
    ASSERT_TRUE(drawn.Screenshot((folder.Path() / "drawn.png").string()));
    ASSERT_TRUE(undrawn.Screenshot((folder.Path() / "undrawn.png").string()));
    const std::string picture = ReadAll(folder.Path() / "drawn.png");
    EXPECT_FALSE(picture.empty());
    EXPECT_EQ(ReadAll(folder.Path() / "undrawn.png"), picture);
}

} // namespace
} // namespace Quillaby
