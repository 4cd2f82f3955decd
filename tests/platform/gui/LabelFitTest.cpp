/*
 * Draws a label through the fixture's rasterizer and null backend, then checks the size of the
 * single quad that comes out and how often its text had to be rendered.
 */
#include "GuiFixture.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"

#include <string>

namespace Quillaby::Platform::Gui
{
namespace
{

class LabelFitTest : public GuiFixture
{
protected:
    // The scene belongs to the base class, so it already exists when canvas is created in it.
    LabelFitTest() : GuiFixture({1080, 1920}), canvas(UiFactory::CreateCanvas(scene, "Canvas"))
    {
        text.Proportional = true;
    }

    Canvas& canvas;
};

// A 400 x 60 box and 40-unit text: each character is 20 pixels wide at full size.
TEST_F(LabelFitTest, TextShrinksToItsFloorThenWrapsWhereTheBoxIsTallEnough)
{
    struct Case
    {
        int Characters;
        Vector2 Drawn;
        const char* Why;
    };
    // Characters are half the pixel size wide, so 25 of them at size 31 give 25 * 31 / 2 = 387. At
    // size 24, 60 characters need 720 pixels, which wrap into two lines, 48 high in a box of 60;
    // 120 need 1440, and four lines would be 96 high.
    const Case cases[] = {
        {4, {80, 40}, "fits at its size"},
        {25, {387, 31}, "shrinks until it fits"},
        {60, {400, 48}, "at the floor, two lines fit the box's height"},
        {120, {1440, 24}, "four lines would not: one line at the floor"},
    };
    for (const auto& c : cases)
    {
        Label& label = UiFactory::CreateLabel(scene, "Text", &canvas.GetGameObject(),
                                              RectLayout::Pinned({0.5f, 0.5f}, {400, 60}),
                                              std::string(std::size_t(c.Characters), 'x'), 40);
        Frame();
        ASSERT_EQ(backend.LastFrame().size(), 1u) << c.Why;
        EXPECT_EQ(backend.LastFrame().front().Command.Size, c.Drawn) << c.Why;
        // The next case expects a single quad in its frame, so this label has to be gone before
        // that frame is drawn.
        scene.Destroy(label.GetGameObject());
        scene.DestroyPending();
    }
}

TEST_F(LabelFitTest, AFittedTextIsMadeOnceUntilItChanges)
{
    Label& label = UiFactory::CreateLabel(scene, "Text", &canvas.GetGameObject(),
                                          RectLayout::Pinned({0.5f, 0.5f}, {400, 60}),
                                          std::string(25, 'x'), 40);
    Frame();
    const int made = label.RenderCount();
    EXPECT_GT(made, 1) << "a first try at full size, then the fitted one";
    Frame();
    Frame();
    EXPECT_EQ(label.RenderCount(), made);
}

} // namespace
} // namespace Quillaby::Platform::Gui
