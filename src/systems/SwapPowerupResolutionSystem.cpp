#include "systems/SwapPowerupResolutionSystem.h"

#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "platform/ecs/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Ecs::Entity;
using Platform::Render::SpriteRenderer;

void SwapPowerupResolutionSystem::OnCreate()
{
    Listen<Event>();
}

void SwapPowerupResolutionSystem::OnGameRestarted()
{
    PowerupResolutionSystem::OnGameRestarted();
    Forget();
    LowerLifted();
}

void SwapPowerupResolutionSystem::ResolvePowerup()
{
    if (!BoardSeesPointer())
        return;
    const bool pressed = PointerWentDown();
    if (pressed)
    {
        isDragging = true;
        if (GameObject* picked = Pick(tileLayer))
            tileA = picked->Ref();
    }
    const bool released = PointerWentUp();
    GameObject* a = tileA.Get();
    if (isDragging && a)
    {
        if (GameObject* b = OtherTileReached(*a, pressed))
        {
            tileB = b->Ref();
            SwapTiles();
            return;
        }
    }
    if (released)
        isDragging = false;
}

// A fast drag may pass over the second tile, and even be let go, within one
// frame: every position of the frame counts. In the press's own frame only
// where it ended, since the pointer may have hovered elsewhere before it.
GameObject* SwapPowerupResolutionSystem::OtherTileReached(const GameObject& a, bool pressFrame)
{
    const auto other = [&](GameObject* tile) { return tile && tile != &a ? tile : nullptr; };
    if (!pressFrame)
    {
        for (const Platform::Input::ScreenPoint point : PointerPathThisFrame())
        {
            if (GameObject* tile = other(Pick(tileLayer, point)))
                return tile;
        }
    }
    return other(Pick(tileLayer));
}

void SwapPowerupResolutionSystem::SwapTiles()
{
    GameObject& a = *tileA.Get();
    GameObject& b = *tileB.Get();
    const Entity entityA = EntityOf(a);
    const Entity entityB = EntityOf(b);
    ExchangeCells(entityA, entityB);
    Cross(a, b);
    // The powerup ends in the frame of the swap and does not wait for the pictures to finish
    // crossing.
    OnResolvedPowerup();
    Forget();
}

void SwapPowerupResolutionSystem::ExchangeCells(Entity a, Entity b)
{
    auto& world = World();
    Board& board = GetBoard();
    // Both cells are copied before either is written. With A at (1,2) and B at (4,0), A gets
    // (4,0), and B must still get the old (1,2). The world positions below need placeA for the
    // same reason.
    const TilePosition cellA = world.GetComponent<TilePosition>(a);
    const TilePosition cellB = world.GetComponent<TilePosition>(b);
    const auto indexA = std::size_t(board.Index(cellA.X, cellA.Y));
    const auto indexB = std::size_t(board.Index(cellB.X, cellB.Y));
    std::swap(board.TileEntities[indexA], board.TileEntities[indexB]);
    std::swap(board.TileGos[indexA], board.TileGos[indexB]);
    world.SetComponent(a, cellB);
    world.SetComponent(b, cellA);
    const WorldPosition placeA = world.GetComponent<WorldPosition>(a);
    world.SetComponent(a, world.GetComponent<WorldPosition>(b));
    world.SetComponent(b, placeA);
}

namespace
{

// Raises (or lowers) every picture of the tile, its booster marks included.
void Lift(GameObject& tile, int by)
{
    for (SpriteRenderer* sprite : tile.GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SortingOrder += by;
}

// Moves the tile's picture to `to` along an arc bowed `bow` to the left of its
// way, so two tiles crossing in opposite directions pass each other.
void ArcTo(Platform::Tweener& tweener, GameObject& tile, Platform::Vector3 to, float bow,
           float seconds)
{
    const Platform::Vector3 from = tile.GetTransform().Position();
    const float length = std::hypot(to.X - from.X, to.Y - from.Y);
    const float side = length > 0.0f ? bow / length : 0.0f;
    const Platform::Vector3 lift{-(to.Y - from.Y) * side, (to.X - from.X) * side, 0.0f};
    tweener
        .To(
            tile, [] { return 0.0f; },
            [&tile, from, to, lift](float t)
            {
                const float arc = std::sin(t * std::numbers::pi_v<float>);
                tile.GetTransform().SetPosition({from.X + (to.X - from.X) * t + lift.X * arc,
                                                 from.Y + (to.Y - from.Y) * t + lift.Y * arc,
                                                 to.Z});
            },
            1.0f, seconds)
        .SetEase(Platform::Ease::InOutQuad);
}

} // namespace

// Called once the cells are exchanged, so each picture heads for the centre
// of the cell it now belongs to (never where a picture happens to stand).
void SwapPowerupResolutionSystem::Cross(GameObject& a, GameObject& b)
{
    const Board& board = GetBoard();
    const auto centreOf = [&](const GameObject& tile)
    {
        const TilePosition cell = World().GetComponent<TilePosition>(EntityOf(tile));
        return board.TilePositions[std::size_t(board.Index(cell.X, cell.Y))];
    };
    LowerLifted();
    Lift(a, CrossingLift);
    lifted = a.Ref();
    liftedSeconds = 0.0f;
    auto& tweener = GetScene().GetServices().Get<Platform::Tweener>();
    ArcTo(tweener, a, centreOf(a), CellSize() * CrossingBow, CrossingSeconds);
    ArcTo(tweener, b, centreOf(b), CellSize() * CrossingBow, CrossingSeconds);
}

void SwapPowerupResolutionSystem::OnUpdate()
{
    // The base goes first, so a swap made in this frame already counts this frame's time. The rest
    // runs whether or not a powerup is waiting.
    PowerupResolutionSystem::OnUpdate();
    if (!lifted.Get())
        return;
    liftedSeconds += GetScene().GetServices().Get<Platform::Time>().DeltaTime();
    if (liftedSeconds >= CrossingSeconds)
        LowerLifted();
}

// Timed here rather than by the tween: a tile cleared while crossing goes
// back to its pool with its tweens killed, and must not come back raised.
void SwapPowerupResolutionSystem::LowerLifted()
{
    if (GameObject* tile = lifted.Get())
        Lift(*tile, -CrossingLift);
    // Lift adds to the current order and does not restore a saved one, so the reference is cleared
    // to keep a second call from lowering the tile twice.
    lifted = {};
}

void SwapPowerupResolutionSystem::Forget()
{
    tileA = {};
    tileB = {};
    isDragging = false;
}

} // namespace Quillaby
