#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/World.h"
#include "platform/input/FrameInput.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/GameFixture.h"
#include "systems/LevelCreationSystem.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <tuple>

namespace Quillaby::CascadeProbe
{

inline int IndexOf(GameFixture& game, Cell cell)
{
    return cell.X + cell.Y * game.Board().Width;
}

inline Platform::Ecs::Entity EntityAt(GameFixture& game, Cell cell)
{
    return game.Board().TileEntities[std::size_t(IndexOf(game, cell))];
}

inline Platform::GameObject* ObjectAt(GameFixture& game, Cell cell)
{
    return game.Board().TileGos[std::size_t(IndexOf(game, cell))];
}

template <class T> int Count(GameFixture& game)
{
    return game.World().template Query<T>().Count();
}

// The value of the first event of type T, if one exists.
template <class T> std::optional<T> FirstEvent(GameFixture& game)
{
    const Platform::Ecs::Entity first = game.World().template Query<T>().First();
    if (first.IsNull())
        return std::nullopt;
    return game.World().GetComponent<T>(first);
}

// Counts the distinct event entities of type T seen at the end of frames
// stepped through it, whether or not a consumer destroys them.
template <class T> class EventCounter
{
public:
    explicit EventCounter(GameFixture& game) : game(game) { Look(); }

    void StepFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            game.StepFrames(1);
            Look();
        }
    }
    void StepSeconds(float seconds) { StepFrames(int(seconds * 60.0f) + 1); }
    int Seen() const { return int(seen.size()); }

private:
    void Look()
    {
        game.World().template Query<T>().template ForEach<T>(
            [this](Platform::Ecs::Entity entity, const T&) {
                seen.insert({entity.Index, entity.Version});
            });
    }

    GameFixture& game;
    std::set<std::tuple<int, int>> seen;
};

// A finger on the board through the real input path, one frame per call,
// for the states between press and release that DragAcross does not stop
// at. Each frame is stepped by `step`, so an EventCounter can watch it.
class Finger
{
public:
    explicit Finger(GameFixture& game) : game(game), step([&game] { game.StepFrames(1); }) {}
    template <class T>
    Finger(GameFixture& game, EventCounter<T>& counter)
        : game(game), step([&counter] { counter.StepFrames(1); })
    {
    }

    Finger& Press(Cell cell) { return Send(Platform::Input::InputEvent::PointerDown, cell); }
    Finger& MoveTo(Cell cell) { return Send(Platform::Input::InputEvent::PointerMove, cell); }
    Finger& Release(Cell cell) { return Send(Platform::Input::InputEvent::PointerUp, cell); }
    // A point on the screen well away from the board.
    Finger& MoveOffBoard() { return SendAt(Platform::Input::InputEvent::PointerMove, OffBoard); }
    Finger& ReleaseOffBoard() { return SendAt(Platform::Input::InputEvent::PointerUp, OffBoard); }
    // Press and release in the same frame.
    Finger& Tap(Cell cell)
    {
        const Platform::Vector2 at = game.CellScreenPosition(cell);
        Queue().Push(Platform::Input::InputEvent::PointerDown(at.X, at.Y));
        Queue().Push(Platform::Input::InputEvent::PointerUp(at.X, at.Y));
        step();
        return *this;
    }
    // As DragAcross: the release comes in the frame of the last move.
    Finger& Drag(std::initializer_list<Cell> cells)
    {
        return Drag(std::span<const Cell>(cells.begin(), cells.size()));
    }
    Finger& Drag(std::span<const Cell> cells)
    {
        auto cell = cells.begin();
        Press(*cell);
        for (++cell; cell != cells.end(); ++cell)
        {
            const Platform::Vector2 at = game.CellScreenPosition(*cell);
            Queue().Push(Platform::Input::InputEvent::PointerMove(at.X, at.Y));
            if (cell + 1 == cells.end())
                Queue().Push(Platform::Input::InputEvent::PointerUp(at.X, at.Y));
            step();
        }
        return *this;
    }

private:
    static constexpr Platform::Vector2 OffBoard{2.0f, 2.0f};

    using Make = Platform::Input::InputEvent (*)(float, float);

    Finger& Send(Make make, Cell cell) { return SendAt(make, game.CellScreenPosition(cell)); }
    Finger& SendAt(Make make, Platform::Vector2 at)
    {
        Queue().Push(make(at.X, at.Y));
        step();
        return *this;
    }
    Platform::Input::InputQueue& Queue()
    {
        return game.Scene().GetServices().Get<Platform::Input::FrameInput>().Queue();
    }

    GameFixture& game;
    std::function<void()> step;
};

} // namespace Quillaby::CascadeProbe
