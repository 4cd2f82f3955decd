#pragma once

#include "core/BoardCell.h"
#include "platform/input/Key.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Vector2.h"

#include <optional>
#include <vector>

namespace Quillaby::Platform
{
class Services;
class Scene;
namespace Ecs
{
class World;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class PointerFeed;

// Play on the board by keys: a cursor moved cell by cell, and a chain drawn
// by pointer events at the cells' centres, so the board hears a finger.
// Space or Enter presses at the cursor (or taps it while a powerup waits for
// its target) and, while a chain is held, lets it go; each cursor move drags
// the pointer there; Esc walks the pointer back to the chain's first cell and
// lets go, which plays nothing.
class BoardKeys
{
public:
    BoardKeys(Platform::Ecs::World& world, const Platform::Services& services, PointerFeed& feed)
        : world(world), services(services), feed(feed)
    {
    }

    // True when the key meant something on the board.
    bool Handle(Platform::Input::Key key, Platform::Scene& scene);
    bool HoldsChain() const { return !held.empty(); }
    // The chain's cells walked back and let go; nothing when none is held.
    void Drop();
    // Forgets the cursor and any held chain (a new board, another scene).
    void Reset();
    std::optional<BoardCell> Cursor() const { return cursor; }

private:
    void Move(int dx, int dy, Platform::Scene& scene);
    void PressOrRelease();
    void ShowCursor(Platform::Scene& scene);
    bool HasBoard() const;
    Platform::Vector2 ScreenOf(BoardCell cell) const;

    Platform::Ecs::World& world;
    const Platform::Services& services;
    PointerFeed& feed;
    std::optional<BoardCell> cursor;
    // The cells the pointer went through since its press, in order.
    std::vector<BoardCell> held;
    Platform::ObjectRef marker;
};

} // namespace Quillaby
