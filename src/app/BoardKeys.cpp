/*
 * Turns keys into a board cursor and into the pointer events a finger would make at the cells'
 * centres. Handle is the entry for keys: it checks that a board exists, then either moves the
 * cursor or presses and releases, and both paths end by placing the marker. The list of held cells
 * ties the calls together: it is empty exactly when no press is under way, and its last cell is
 * where the pointer stands.
 */
#include "app/BoardKeys.h"

#include "app/PointerFeed.h"
#include "app/SortingOrders.h"
#include "app/TemplateArt.h"
#include "platform/ecs/World.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PowerupResolutionSystem.h"

#include <algorithm>

namespace Quillaby
{

using namespace Platform;
using Input::InputEvent;
using Input::Key;

namespace
{

constexpr const char* CursorArt = "board_cursor";

struct Step
{
    Key Pressed;
    int Dx;
    int Dy;
};

// Rows count downwards, so Up lowers Y.
constexpr Step Steps[] = {
    {Key::Up, 0, -1},      {Key::Down, 0, 1},     {Key::Left, -1, 0},     {Key::Right, 1, 0},
    {Key::UpLeft, -1, -1}, {Key::UpRight, 1, -1}, {Key::DownLeft, -1, 1}, {Key::DownRight, 1, 1},
};

} // namespace

// ScreenOf and ShowCursor index the positions, and ScreenOf also dereferences the camera, without
// checks of their own; this test covers them for calls that come through Handle.
bool BoardKeys::HasBoard() const
{
    const auto* board = world.FindSystem<LevelCreationSystem>();
    return board && board->Width > 0 && board->Height > 0 &&
           board->TilePositions.size() == std::size_t(board->Width * board->Height) &&
           Render::Camera::Main(services);
}

Vector2 BoardKeys::ScreenOf(BoardCell cell) const
{
    const auto& board = world.GetSystem<LevelCreationSystem>();
    return Render::Camera::Main(services)->WorldToScreen(
        board.TilePositions[std::size_t(cell.ToIndex(board.Width))]);
}

bool BoardKeys::Handle(Key key, Scene& scene)
{
    if (!HasBoard())
        return false;
    const auto step = std::find_if(std::begin(Steps), std::end(Steps),
                                   [key](const Step& each) { return each.Pressed == key; });
    if (step != std::end(Steps))
    {
        Move(step->Dx, step->Dy, scene);
        return true;
    }
    if (key == Key::Return || key == Key::Space)
    {
        PressOrRelease();
        ShowCursor(scene);
        return true;
    }
    return false;
}

void BoardKeys::Move(int dx, int dy, Scene& scene)
{
    const auto& board = world.GetSystem<LevelCreationSystem>();
    const bool shown = cursor.has_value();
    // With no cursor yet it starts in the middle: cell (4, 4) on a 9 × 9 board.
    BoardCell at = cursor.value_or(BoardCell{board.Width / 2, board.Height / 2});
    // The first key shows the cursor where it is rather than moving it.
    if (shown)
        at = {std::clamp(at.X + dx, 0, board.Width - 1),
              std::clamp(at.Y + dy, 0, board.Height - 1)};
    cursor = at;
    // A step against the edge is clamped back to the same cell and sends nothing. A diagonal step
    // there slides along it: up-left from (0, 3) gives (0, 2).
    if (!held.empty() && held.back() != at)
    {
        const Vector2 point = ScreenOf(at);
        feed.Push(InputEvent::PointerMove(point.X, point.Y));
        held.push_back(at);
    }
    ShowCursor(scene);
}

void BoardKeys::PressOrRelease()
{
    const auto& board = world.GetSystem<LevelCreationSystem>();
    const BoardCell at = cursor.value_or(BoardCell{board.Width / 2, board.Height / 2});
    cursor = at;
    const Vector2 point = ScreenOf(at);
    // Letting go comes before the powerup check, so a press already sent always gets its release.
    if (!held.empty())
    {
        feed.Push(InputEvent::PointerUp(point.X, point.Y));
        held.clear();
        return;
    }
    // A powerup waiting for its target takes a tap, not a chain.
    if (PowerupResolutionSystem::ActivePowerup(world))
    {
        // The tap is complete in itself, so held stays empty and the next key press is not taken
        // for a release.
        feed.Tap(point);
        return;
    }
    feed.Push(InputEvent::PointerDown(point.X, point.Y));
    held.push_back(at);
}

void BoardKeys::Drop()
{
    if (held.empty())
        return;
    // Each step back onto the cell before undoes one link of the chain.
    for (auto cell = held.rbegin() + 1; cell != held.rend(); ++cell)
    {
        const Vector2 point = ScreenOf(*cell);
        feed.Push(InputEvent::PointerMove(point.X, point.Y));
    }
    const Vector2 first = ScreenOf(held.front());
    feed.NextFrame();
    feed.Push(InputEvent::PointerUp(first.X, first.Y));
    held.clear();
}

// Unlike Drop, this sends no pointer events; a press still under way is forgotten, not released.
void BoardKeys::Reset()
{
    cursor.reset();
    held.clear();
    if (GameObject* shown = marker.Get())
        shown->GetScene().Destroy(*shown);
    marker = {};
}

// The cursor must be set before this call, as Move and PressOrRelease both do. The marker object
// is made on first use and again after Reset, and otherwise only moved.
void BoardKeys::ShowCursor(Scene& scene)
{
    GameObject* shown = marker.Get();
    if (!shown)
    {
        auto& atlas = services.Get<Render::Renderer>().Atlas();
        GameObject& object = scene.CreateObject("KeyboardCursor");
        object.AddComponent<Render::SpriteRenderer>(TemplateArt::Find(atlas, CursorArt),
                                                    SortingOrders::KeyboardCursor);
        marker = object.Ref();
        shown = &object;
    }
    const auto& board = world.GetSystem<LevelCreationSystem>();
    shown->GetTransform().SetPosition(
        board.TilePositions[std::size_t(cursor->ToIndex(board.Width))]);
}

} // namespace Quillaby
