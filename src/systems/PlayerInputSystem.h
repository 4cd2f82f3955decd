#pragma once

#include "board/Play.h"
#include "board/SelectionLine.h"
#include "core/ColorTileType.h"
#include "core/IRestartable.h"
#include "core/MoveDirection.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityArchetype.h"
#include "platform/ecs/SystemBase.h"
#include "platform/input/ScreenPoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Vector3.h"

#include <span>
#include <string_view>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Render
{
class Camera;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class IGameScreen;

// Turns the player's press, drag and release into a move: a chain of
// neighbouring tiles of one colour that is cleared on release when it holds at
// least three tiles. Presentation group; it has no query, so it updates in
// every frame while enabled.
//
// When the finger leaves the board mid-chain nothing is picked, so the chain
// stays as it is and grows again once the finger comes back onto a neighbour
// of its last tile; a release anywhere, on or off the board, ends it.
// The turn it opens and closes is the play's (Play); the calls below forward
// to it.
class PlayerInputSystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    // The scene whose objects the system finds and drives.
    explicit PlayerInputSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    // Drops the chain being dragged; the turn is restarted with the play.
    void OnGameRestarted() override;

    void LockInput() { play->LockInput(); }
    void UnlockInput() { play->UnlockInput(); }
    bool IsInputLocked() const { return play->IsInputLocked(); }
    bool IsBoosterExploding() const { return play->IsBoosterExploding(); }
    void SetBoosterExploding(bool exploding) { play->SetBoosterExploding(exploding); }
    bool IsBoosterChainResolving() const { return play->IsBoosterChainResolving(); }
    void SetBoosterChainResolving(bool resolving) { play->SetBoosterChainResolving(resolving); }

    void OnMouseDown();
    void OnMouseDrag();
    void OnMouseUp();

    // Plays a whole chain in the next update that takes input, as a press on
    // the first cell, a drag over the others and a release, through the same
    // checks as the pointer; for bots, which need no frame per cell. Cells
    // are board indexes; the pointer is ignored in that update.
    void PlayChain(std::span<const int> cells);
    bool HasChainToPlay() const { return !chainToPlay.empty(); }

    bool IsNeighbour(const Platform::GameObject& tile) const;
    bool IsNeighbour(Platform::Ecs::Entity a, Platform::Ecs::Entity b) const;
    int GetX(const Platform::GameObject& tile) const;
    int GetY(const Platform::GameObject& tile) const;

    void CreateLineSegment(Platform::Vector3 start, Platform::Vector3 end);
    void DestroySelectionLine();

    // The chain being dragged, first tile first; for tests and tools.
    const std::vector<Platform::GameObject*>& SelectedTiles() const { return selectedTiles; }
    const std::vector<Platform::GameObject*>& LineSegments() const { return line.Segments(); }
    const Platform::GameObject* LineTail() const { return line.Tail(); }
    // How many chains were released to clear, and where the last one ended
    // (the cell its booster would take), in world units.
    int ClearedChains() const { return clearedChains; }
    Platform::Vector3 LastChainEnd() const { return lastChainEnd; }
    // The tile showing the booster a release would leave; null: none.
    const Platform::GameObject* BoosterGhostTile() const { return ghostTile; }
    MoveDirection LastMoveDirection() const { return lastMoveDirection; }
    bool IsDraggingInput() const { return isDraggingInput; }

    // Animator triggers of a colour tile.
    static constexpr std::string_view Pressed = "Pressed";
    static constexpr std::string_view Idle = "Idle";
    // The tiles of a released chain too short to clear.
    static constexpr std::string_view Refused = "Shake";

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool IsSuspended() const;
    // The tile under a screen point, or null.
    Platform::GameObject* Pick(Platform::Input::ScreenPoint screen);
    // The tile under the pointer, or null.
    Platform::GameObject* Pick();
    // Every tile on the segment between two pointer positions, in order,
    // goes through DragOnto.
    void FollowSegment(Platform::Input::ScreenPoint from, Platform::Input::ScreenPoint to);
    // The line's tail from the chain's last tile to the pointer.
    void FollowPointer();
    void PressOn(Platform::GameObject* tile);
    // The chain rules for the pointer over one tile (null: over none).
    void DragOnto(Platform::GameObject* tile);
    void PlayQueuedChain();
    void StepBack();
    // "Connect" at the pitch of the chain's length.
    void PlayConnect() const;
    void AddToChain(Platform::GameObject& tile);
    // The booster a release would leave, shown faintly on the tile it would
    // stand on: the chain's last tile without a booster.
    void ShowBoosterGhost();
    void HideBoosterGhost();
    void ReleaseChain();
    int SortChain(int width);
    static void SetTrigger(Platform::GameObject& tile, std::string_view trigger);
    Platform::Ecs::Entity EntityOf(const Platform::GameObject& tile) const;

    Platform::Scene& scene;
    Platform::Render::Camera* mainCamera = nullptr;
    Platform::Physics::LayerMask tileLayer;
    Platform::Physics::PhysicsWorld::HitBuffer raycastResults{};
    bool isDraggingInput = false;
    std::vector<Platform::GameObject*> selectedTiles;
    ColorTileType selectedType{};
    SelectionLine line;
    Platform::Vector3 lastSegmentPos;
    MoveDirection lastMoveDirection = MoveDirection::Horizontal;
    Platform::Ecs::EntityArchetype applyGravityArchetype;
    Platform::Ecs::EntityArchetype matchHappenedArchetype;
    Play* play = nullptr;
    IGameScreen* gameScreen = nullptr;
    Platform::GameObject* ghostTile = nullptr;
    int clearedChains = 0;
    Platform::Vector3 lastChainEnd;
    std::vector<int> releasedIndices;
    std::vector<int> chainToPlay;
};

} // namespace Quillaby
