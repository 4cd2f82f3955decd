/*
 * Checks that updating an existing layout after a change gives the same result as laying out the
 * whole tree from nothing. Each case builds the same tree, lets two frames pass, applies one
 * change and draws another frame. The nodes of the UI system's pass are turned into text and
 * compared with those of a brand-new pass over the same canvas. A new kind of layout input needs a
 * case in the list, and a new node property needs a place in the text, or a stale value would go
 * unnoticed.
 */
#include "GuiFixture.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Quillaby::Platform::Gui
{
namespace
{

// A small screen of every kind of layout input: a column that fits its
// children, a faded panel with a masked child, a scaled badge, a hidden box.
struct Tree
{
    // Keeps plain pointers to components that belong to the scene, so the tree must not be used
    // after the scene is gone. A case that destroys an object leaves its pointer here dangling.
    Tree(Scene& scene, Canvas& canvas) : canvas(&canvas)
    {
        GameObject& root = canvas.GetGameObject();
        // The height of 0 is a placeholder, as FitContent makes the column as tall as its rows: 3
        // * 80 + 2 * 10 = 260.
        column = &Box(scene, root, "Column", RectLayout::Pinned({0.5f, 1}, {400, 0}, {0, -300}));
        group = &column->GetGameObject().AddComponent<LayoutGroup>();
        group->Spacing = 10;
        group->FitContent = true;
        for (const char* name : {"Row1", "Row2", "Row3"})
            rows.push_back(
                &Box(scene, column->GetGameObject(), name, RectLayout::Pinned({}, {300, 80})));
        panel = &Box(scene, root, "Panel", RectLayout::Pinned({0.5f, 0.3f}, {500, 300}));
        fade = &panel->GetGameObject().AddComponent<CanvasGroup>();
        panel->GetGameObject().AddComponent<RectMask>();
        // The box is centred 50 units in from the panel's top-right corner and reaches 100 each
        // way, so it sticks out by 50 and the panel's mask has something to cut.
        inside = &Box(scene, panel->GetGameObject(), "Inside",
                      RectLayout::Pinned({1, 1}, {200, 200}, {-50, -50}));
        badge = &Box(scene, root, "Badge", RectLayout::Pinned({0, 0}, {120, 120}, {100, 100}));
        badge->GetTransform().LocalScale = {0.8f, 0.8f};
        hidden = &Box(scene, root, "Hidden", RectLayout::Pinned({1, 0}, {90, 90}, {-100, 100}));
        // Built inactive, so that a case can show it between frames.
        hidden->GetGameObject().SetActive(false);
    }

    static RectTransform& Box(Scene& scene, GameObject& parent, const char* name,
                              const RectLayout& layout)
    {
        return *UiFactory::CreateImage(scene, name, &parent, layout).GetComponent<RectTransform>();
    }

    Canvas* canvas = nullptr;
    RectTransform* column = nullptr;
    LayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
    RectTransform* panel = nullptr;
    CanvasGroup* fade = nullptr;
    RectTransform* inside = nullptr;
    RectTransform* badge = nullptr;
    RectTransform* hidden = nullptr;
};

struct Change
{
    // Also used as the name of the generated test, so it must be unique and hold only letters,
    // digits or underscores.
    std::string Name;
    std::function<void(Scene&, Tree&)> Make;
};

// What a node draws, to compare passes by.
std::vector<std::string> Picture(const UiLayoutPass& pass)
{
    std::vector<std::string> picture;
    for (const UiNode& node : pass.Nodes())
    {
        // A missing clip is printed as an empty rectangle. The separate flag in the text keeps it
        // distinct from a real clip of that size.
        const UiRect clip = node.Clip.value_or(UiRect{});
        picture.push_back(
            node.Target->GetGameObject().Name() + " " + std::to_string(node.Screen.Min.X) + "," +
            std::to_string(node.Screen.Min.Y) + " " + std::to_string(node.Screen.Size.X) + "x" +
            std::to_string(node.Screen.Size.Y) + " clip " + std::to_string(node.Clip.has_value()) +
            " " + std::to_string(clip.Min.X) + "," + std::to_string(clip.Min.Y) + " " +
            std::to_string(clip.Size.X) + "x" + std::to_string(clip.Size.Y) + " alpha " +
            std::to_string(node.Alpha) + " scale " + std::to_string(node.ObjectScale.X) +
            " blocks " + std::to_string(node.BlocksPointer));
    }
    return picture;
}

class LayoutChangeTest : public GuiFixture, public testing::WithParamInterface<Change>
{
protected:
    // The canvas must exist before the tree is built on it, so the two members have to stay
    // declared in this order.
    LayoutChangeTest() : canvas(UiFactory::CreateCanvas(scene, "Canvas")), tree(scene, canvas) {}

    // The nodes a pass that never saw the tree before lays out.
    std::vector<std::string> FreshPicture()
    {
        // A new pass has nothing kept from earlier frames, so its result cannot hide a missed
        // update. It gets the same canvas and output size as the fixture's own pass.
        UiLayoutPass fresh;
        const std::array<Canvas*, 1> canvases{&canvas};
        const Render::PixelSize screen = backend.OutputSize();
        fresh.Run(canvases, {float(screen.Width), float(screen.Height)});
        return Picture(fresh);
    }

    Canvas& canvas;
    Tree tree;
};

// Each change, made between frames as game code or a tween would, shows in
// the next frame exactly as a whole new layout of the tree would show it.
TEST_P(LayoutChangeTest, TheNextFrameShowsTheChangeAsAWholeLayoutWould)
{
    Frame();
    Frame();
    // Taken after two frames, so the existing pass has already laid out an unchanged tree before
    // the change arrives.
    const std::vector<std::string> before = Picture(ui.LayoutPass());
    GetParam().Make(scene, tree);
    Frame();
    const std::vector<std::string> after = Picture(ui.LayoutPass());
    // Without this check a case whose change has no effect would pass the comparison below for
    // nothing.
    EXPECT_NE(after, before) << "the change moved nothing";
    EXPECT_EQ(after, FreshPicture());
    // And it stays so once nothing changes any more.
    Frame();
    // A further frame without changes must neither drift nor fall back to old values.
    EXPECT_EQ(Picture(ui.LayoutPass()), after);
}

// The cases reach layout by different routes: direct field writes, transforms, activation, and
// adding, removing or reordering objects. Some alter just one part of the text, such as the
// pointer case, which moves nothing and shows only in the blocks flag.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTest,
    testing::Values(
        Change{"LeafMoves",
               [](Scene&, Tree& t) {
                   t.inside->Layout.AnchoredPosition = {-80, -20};
               }},
        Change{"RowInAGroupGrows",
               [](Scene&, Tree& t) {
                   // One row growing from 80 to 150 also shifts its neighbours and stretches the
                   // column from 260 to 330, so the change has to travel up to the group and back
                   // down.
                   t.rows[1]->Layout.SizeDelta = {300, 150};
               }},
        Change{"CanvasScaling",
               [](Scene&, Tree& t) {
                   t.canvas->Scaling.ReferenceResolution = {1440, 1920};
               }},
        Change{"GroupSpacing", [](Scene&, Tree& t) { t.group->Spacing = 40; }},
        Change{"FadeDimsTheSubtree", [](Scene&, Tree& t) { t.fade->Alpha = 0.25f; }},
        Change{"FadeStopsThePointer", [](Scene&, Tree& t) { t.fade->BlocksPointer = false; }},
        Change{"TweenMovesTheTransform",
               [](Scene&, Tree& t) { t.panel->GetTransform().LocalPosition.X += 60; }},
        Change{"ParentScales",
               [](Scene&, Tree& t) {
                   // The scale is set on the panel, but the masked child inside has to follow it
                   // as well.
                   t.panel->GetTransform().LocalScale = {1.5f, 1.5f};
               }},
        Change{"HiddenBoxShows",
               [](Scene&, Tree& t) { t.hidden->GetGameObject().SetActive(true); }},
        Change{"RowHides", [](Scene&, Tree& t) { t.rows[0]->GetGameObject().SetActive(false); }},
        Change{"ImageDisabled",
               [](Scene&, Tree& t) { t.badge->GetComponent<Image>()->SetEnabled(false); }},
        Change{"ChildAdded",
               [](Scene& scene, Tree& t) {
                   // The new box hangs under the badge, so it must pick up the badge's scale of
                   // 0.8 on its first frame.
                   Tree::Box(scene, t.badge->GetGameObject(), "New",
                             RectLayout::Pinned({1, 1}, {40, 40}));
               }},
        Change{"RowDestroyed",
               [](Scene& scene, Tree& t) { scene.Destroy(t.rows[2]->GetGameObject()); }},
        Change{"RowsReordered",
               [](Scene&, Tree& t) { t.rows[2]->GetGameObject().SetSiblingIndex(0); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.Name; });

} // namespace
} // namespace Quillaby::Platform::Gui
