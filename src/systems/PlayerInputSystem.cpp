/*
 * Turns pointer input, or a chain queued by code, into a move on the board. A press opens the
 * selection, dragging adds neighbouring tiles of the same colour or steps back by one, and the
 * release either clears the chain or lets its tiles go. PlayChain feeds the same PressOn, DragOnto
 * and OnMouseUp steps, so both routes obey the same rules. The state they share is selectedTiles,
 * in drag order, with lastSegmentPos and lastMoveDirection describing its newest end. A cleared
 * chain locks input and hands on to other systems through an ApplyGravityData and a
 * MatchHappenedEvent entity.
 */
#include "systems/PlayerInputSystem.h"

#include "board/Tile.h"
#include "board/TileUtils.h"
#include "core/GameConfiguration.h"
#include "core/GameplayConstants.h"
#include "core/components/BoosterData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/MatchHappenedEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionSettings.h"
#include "platform/ecs/World.h"
#include "platform/input/FrameInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "sound/ConnectPitch.h"
#include "sound/SoundPlayer.h"
#include "systems/BoosterCreationSystem.h"
#include "systems/IGameScreen.h"
#include "systems/LevelCreationSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;

namespace
{

// Room reserved up front, not a limit: a longer chain just makes the vectors grow.
constexpr std::size_t ListRoom = 8;
// A fast swipe is sampled every tenth of a cell along the pointer's way.
constexpr float SampleShare = 0.1f;
// Closer to the last tile's centre than this share of a cell, the line ends there.
constexpr float TailShortestShare = 0.2f;

} // namespace

void PlayerInputSystem::OnCreate()
{
    selectedTiles.reserve(ListRoom);
    releasedIndices.reserve(ListRoom);
    chainToPlay.reserve(ListRoom);
    tileLayer = Platform::Physics::LayerMask::Of(Platform::Physics::PhysicsLayers::Tile);
    applyGravityArchetype = Platform::Ecs::EntityArchetype::Of<ApplyGravityData>();
    matchHappenedArchetype = Platform::Ecs::EntityArchetype::Of<MatchHappenedEvent>();
    // Play is put into the services by LevelCreationSystem::OnCreate, which therefore has to run
    // earlier.
    play = &scene.GetServices().Get<Play>();
}

void PlayerInputSystem::Initialize()
{
    Platform::Services& services = scene.GetServices();
    mainCamera = Platform::Render::Camera::Main(services);
    line.Initialize(scene);
    gameScreen = scene.FindObjectOfType<IGameScreen>();
    // Forgotten without a call to ShowGhost, since the tile may belong to a scene that is gone.
    ghostTile = nullptr;
    play->UnlockInput();
    isDraggingInput = false;
}

void PlayerInputSystem::OnGameRestarted()
{
    // Has to happen while ghostTile still points at the tile, so that the preview does not survive
    // into the restarted board.
    HideBoosterGhost();
    selectedTiles.clear();
    DestroySelectionLine();
    isDraggingInput = false;
}

void PlayerInputSystem::OnUpdate()
{
    if (IsSuspended())
        return;
    // A queued chain takes the whole update; pointer input is not read in that frame.
    if (!chainToPlay.empty())
    {
        PlayQueuedChain();
        return;
    }
    // The drag comes before the release check, so tiles crossed in the very frame the pointer
    // lifts still join the chain.
    if (isDraggingInput)
        OnMouseDrag();
    const auto& input = scene.GetServices().Get<Platform::Input::FrameInput>();
    if (input.PrimaryPressedThisFrame())
    {
        OnMouseDown();
        // A tap whose press and release fall in one frame reports both; ending
        // it here keeps the drag from staying open with the pointer up.
        if (!input.PrimaryReleasedThisFrame())
            return;
    }
    if (input.PrimaryReleasedThisFrame())
        OnMouseUp();
}

bool PlayerInputSystem::IsSuspended() const
{
    // While this holds, OnUpdate does nothing at all: an open drag stays as it is and a queued
    // chain waits.
    return play->IsInputLocked() || (gameScreen && gameScreen->HasOpenPopups()) ||
           (gameScreen && gameScreen->IsPlayingEndGameSequence());
}

GameObject* PlayerInputSystem::Pick()
{
    return Pick(scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryPosition());
}

GameObject* PlayerInputSystem::Pick(Platform::Input::ScreenPoint screen)
{
    if (!mainCamera)
        return nullptr;
    const Vector3 world = mainCamera->ScreenToWorld(Platform::Vector2{screen.X, screen.Y});
    const auto& physics = scene.GetServices().Get<Platform::Physics::PhysicsWorld>();
    // The ray tests the tile layer alone, and just the first hit counts. A hit without a Tile
    // component is treated like a miss.
    if (physics.RaycastAll(world.XY(), tileLayer, std::span(raycastResults)) == 0)
        return nullptr;
    GameObject* picked = raycastResults[0].Object;
    return picked && picked->GetComponent<Tile>() ? picked : nullptr;
}

void PlayerInputSystem::PlayChain(std::span<const int> cells)
{
    // The cells are copied and played by the next update that is not suspended; a second call
    // before then replaces the first.
    chainToPlay.assign(cells.begin(), cells.end());
}

void PlayerInputSystem::PlayQueuedChain()
{
    const auto& board = World().GetSystem<LevelCreationSystem>();
    // What a pick there would give: only colour tiles answer.
    const auto tileAt = [&board](int cell) -> GameObject*
    {
        if (cell < 0 || std::size_t(cell) >= board.TileGos.size())
            return nullptr;
        GameObject* object = board.TileGos[std::size_t(cell)];
        return object && object->GetComponent<Tile>() ? object : nullptr;
    };
    // If the first cell holds no colour tile, no drag opens and the loop below is skipped. Later
    // cells that do not fit are ignored by DragOnto without ending the chain.
    PressOn(tileAt(chainToPlay.front()));
    for (std::size_t i = 1; i < chainToPlay.size() && isDraggingInput; ++i)
        DragOnto(tileAt(chainToPlay[i]));
    chainToPlay.clear();
    OnMouseUp();
}

void PlayerInputSystem::OnMouseDown()
{
    PressOn(Pick());
}

void PlayerInputSystem::PressOn(GameObject* tile)
{
    // A press while a selection is open is ignored, so a chain keeps its first tile and its
    // colour.
    if (!tile || !selectedTiles.empty())
        return;
    // The first tile sets the type that DragOnto compares each later tile with.
    selectedType = World().GetComponent<TileData>(EntityOf(*tile)).Type;
    selectedTiles.push_back(tile);
    isDraggingInput = true;
    lastSegmentPos = tile->GetTransform().Position();
    SetTrigger(*tile, Pressed);
    PlayConnect();
}

void PlayerInputSystem::OnMouseDrag()
{
    const auto path = scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryPath();
    // Fewer than two points give no segment to follow, so the current pointer position is tested
    // once instead.
    if (path.size() < 2)
        DragOnto(Pick());
    for (std::size_t i = 1; i < path.size(); ++i)
        FollowSegment(path[i - 1], path[i]);
    // Comes last so that the loose end of the line starts from the tile that joined most recently
    // in this frame.
    FollowPointer();
}

void PlayerInputSystem::FollowPointer()
{
    if (!mainCamera || selectedTiles.empty())
        return;
    const auto pointer = scene.GetServices().Get<Platform::Input::FrameInput>().PrimaryPosition();
    Vector3 end = mainCamera->ScreenToWorld({pointer.X, pointer.Y});
    // The pointer has no useful depth of its own, so the tail takes that of the last tile and
    // stays in the line's plane.
    end.Z = lastSegmentPos.Z;
    const Tile* first = selectedTiles.front()->GetComponent<Tile>();
    const float cell = World().GetSystem<LevelCreationSystem>().GetSpriteWidth();
    line.SetTail(lastSegmentPos, end, first ? first->ChainColor : Platform::Render::Color::White(),
                 TailShortestShare * cell);
}

void PlayerInputSystem::FollowSegment(Platform::Input::ScreenPoint from,
                                      Platform::Input::ScreenPoint to)
{
    if (!mainCamera)
        return;
    const Vector3 start = mainCamera->ScreenToWorld({from.X, from.Y});
    const Vector3 end = mainCamera->ScreenToWorld({to.X, to.Y});
    const float cell = World().GetSystem<LevelCreationSystem>().GetSpriteWidth();
    const float length = std::hypot(end.X - start.X, end.Y - start.Y);
    // Samples closer than the gap between two tiles' colliders.
    const int samples = std::max(1, int(std::ceil(length / (cell * SampleShare))));
    // Starts at 1 because the start of a segment is the end of the one before; the last sample, at
    // t = 1, lands exactly on `to`.
    for (int i = 1; i <= samples; ++i)
    {
        const float t = float(i) / float(samples);
        DragOnto(Pick({std::lerp(from.X, to.X, t), std::lerp(from.Y, to.Y, t)}));
    }
}

void PlayerInputSystem::DragOnto(GameObject* tile)
{
    if (!tile || selectedTiles.empty())
        return;
    const Entity entity = EntityOf(*tile);
    // Sampling reports the same tile many times and may skip one, so a tile must match the colour
    // and touch the chain's last tile before it is considered.
    if (World().GetComponent<TileData>(entity).Type != selectedType || !IsNeighbour(*tile))
        return;
    // With the chain A, B, C, moving onto B drops C, while C itself or A changes nothing. The size
    // test keeps end() - 2 inside the vector.
    const auto found = std::find(selectedTiles.begin(), selectedTiles.end(), tile);
    if (found == selectedTiles.end())
        AddToChain(*tile);
    else if (selectedTiles.size() >= 2 && found == selectedTiles.end() - 2)
        StepBack();
}

void PlayerInputSystem::StepBack()
{
    SetTrigger(*selectedTiles.back(), Idle);
    selectedTiles.pop_back();
    line.RemoveLastSegment();
    // A tile is still left here because DragOnto steps back from chains of two or more; the next
    // segment will start from it.
    lastSegmentPos = selectedTiles.back()->GetTransform().Position();
    ShowBoosterGhost();
}

void PlayerInputSystem::PlayConnect() const
{
    // The sound depends on the chain's length, so callers add the tile first.
    SoundPlayer::PlaySoundFx(ConnectPitch::SoundFor(int(selectedTiles.size())));
}

void PlayerInputSystem::ShowBoosterGhost()
{
    // The old preview goes first, since the new length may call for another booster, another tile
    // or none.
    HideBoosterGhost();
    const GameConfiguration* config = gameScreen ? gameScreen->GetGameConfig() : nullptr;
    if (!config)
        return;
    const auto kind =
        BoosterCreationSystem::ChooseBooster(int(selectedTiles.size()), lastMoveDirection, *config);
    if (!kind)
        return;
    // Searches from the end for the last tile that is not already a booster. It is the same cell
    // SortChain reports as lastIndex, and a chain made up of boosters shows no preview.
    const auto plain = std::find_if(
        selectedTiles.rbegin(), selectedTiles.rend(),
        [this](GameObject* tile) { return !World().HasComponent<BoosterData>(EntityOf(*tile)); });
    Tile* tile = plain == selectedTiles.rend() ? nullptr : (*plain)->GetComponent<Tile>();
    if (!tile)
        return;
    tile->ShowGhost(kind);
    ghostTile = *plain;
}

void PlayerInputSystem::HideBoosterGhost()
{
    if (Tile* tile = ghostTile ? ghostTile->GetComponent<Tile>() : nullptr)
        tile->ShowGhost(std::nullopt);
    ghostTile = nullptr;
}

void PlayerInputSystem::AddToChain(GameObject& tile)
{
    selectedTiles.push_back(&tile);
    SetTrigger(tile, Pressed);
    const Vector3 position = tile.GetTransform().Position();
    // Drawn before lastSegmentPos moves on, as the segment needs the previous tile's position as
    // its start.
    CreateLineSegment(lastSegmentPos, position);
    lastSegmentPos = position;
    // Relies on the push_back above and on a chain that was not empty before, which DragOnto
    // checks.
    const GameObject& prev = **(selectedTiles.end() - 2);
    // From (2,3) to (2,4) the column is the same, so the move is vertical; (2,3) to (3,3) is
    // horizontal. Neighbours that share neither are diagonal.
    if (GetX(prev) == GetX(tile))
        lastMoveDirection = MoveDirection::Vertical;
    else if (GetY(prev) == GetY(tile))
        lastMoveDirection = MoveDirection::Horizontal;
    else if (GetX(prev) < GetX(tile))
        lastMoveDirection = MoveDirection::DiagonalLeft;
    else
        lastMoveDirection = MoveDirection::DiagonalRight;
    PlayConnect();
    // Must follow the direction update, because the choice of booster depends on both length and
    // last direction.
    ShowBoosterGhost();
}

void PlayerInputSystem::OnMouseUp()
{
    isDraggingInput = false;
    // The preview is removed before ReleaseChain destroys tiles, among them possibly the one
    // showing it.
    HideBoosterGhost();
    const bool clears = int(selectedTiles.size()) >= GameplayConstants::NumTilesNeededForMatch;
    if (clears)
        ReleaseChain();
    // A lone pressed tile is a tap, not a refused move.
    // Calmer motion does not shake a refused chain: its tiles settle back.
    const auto* motion = scene.GetServices().Find<Platform::Anim::MotionSettings>();
    const bool refused = !clears && selectedTiles.size() >= 2 && !(motion && motion->Reduced);
    for (GameObject* tile : selectedTiles)
        SetTrigger(*tile, refused ? Refused : Idle);
    // Cleared only now, because ReleaseChain and the loop above still read the chain. If the press
    // hit nothing, the list is empty and the release has no effect on tiles.
    selectedTiles.clear();
    DestroySelectionLine();
}

void PlayerInputSystem::ReleaseChain()
{
    // Input closes before the board changes, so the next update cannot start a chain on cells that
    // are being cleared.
    play->LockInput();
    Board& board = World().GetSystem<LevelCreationSystem>().GetBoard();
    // Has to run before DestroyTiles: it fills releasedIndices and reads components of the tiles
    // about to go.
    const int lastIndex = SortChain(board.Width);
    ++clearedChains;
    lastChainEnd = board.TilePositions[std::size_t(lastIndex)];
    TileUtils::DestroyTiles(releasedIndices, board, World(), ClearCause::Chain);
    const Entity gravity = World().CreateEntity(applyGravityArchetype);
    // The count covers the whole chain, boosters included, whereas releasedIndices holds just the
    // plain tiles.
    World().SetComponent(gravity,
                         ApplyGravityData{int(selectedTiles.size()), lastIndex, lastMoveDirection});
    World().CreateEntity(matchHappenedArchetype);
}

// Splits the chain into the cells to clear (releasedIndices) and its boosters:
// the first is armed, the others queue behind it. Answers the last cell to
// clear, 0 when there is none, and tells the play whether a booster goes off.
int PlayerInputSystem::SortChain(int width)
{
    releasedIndices.clear();
    int lastIndex = 0;
    Entity firstBooster = Entity::Null();
    for (GameObject* tile : selectedTiles)
    {
        const Entity entity = EntityOf(*tile);
        const TilePosition position = World().GetComponent<TilePosition>(entity);
        if (!World().HasComponent<BoosterData>(entity))
        {
            // On a board 7 wide, X 2 and Y 3 give cell 23. Each plain tile overwrites the value,
            // so the last one in drag order remains.
            lastIndex = position.X + position.Y * width;
            releasedIndices.push_back(lastIndex);
        }
        else if (firstBooster.IsNull())
        {
            World().AddComponent(entity, PendingBoosterData{});
            firstBooster = entity;
        }
        else
        {
            play->QueueBooster(entity);
        }
    }
    // Set for plain chains too, where it resets the flag to false.
    play->SetBoosterExploding(!firstBooster.IsNull());
    return lastIndex;
}

bool PlayerInputSystem::IsNeighbour(const GameObject& tile) const
{
    // Compared with the end of the chain alone, so the selection must not be empty.
    return IsNeighbour(EntityOf(tile), EntityOf(*selectedTiles.back()));
}

bool PlayerInputSystem::IsNeighbour(Entity a, Entity b) const
{
    const TilePosition& pa = World().GetComponent<TilePosition>(a);
    const TilePosition& pb = World().GetComponent<TilePosition>(b);
    // Diagonals count: (2,3) and (3,4) are neighbours, (2,3) and (4,3) are not. A tile also passes
    // against itself, which DragOnto then ignores.
    return std::abs(pa.X - pb.X) <= 1 && std::abs(pa.Y - pb.Y) <= 1;
}

int PlayerInputSystem::GetX(const GameObject& tile) const
{
    return World().GetComponent<TilePosition>(EntityOf(tile)).X;
}

int PlayerInputSystem::GetY(const GameObject& tile) const
{
    return World().GetComponent<TilePosition>(EntityOf(tile)).Y;
}

void PlayerInputSystem::CreateLineSegment(Vector3 start, Vector3 end)
{
    // The first tile gives the colour, so all segments of a chain match.
    const Tile* first =
        selectedTiles.empty() ? nullptr : selectedTiles.front()->GetComponent<Tile>();
    line.AddSegment(start, end, first ? first->ChainColor : Platform::Render::Color::White());
}

void PlayerInputSystem::DestroySelectionLine()
{
    line.Clear();
}

void PlayerInputSystem::SetTrigger(GameObject& tile, std::string_view trigger)
{
    // A tile without an Animator is passed over; its selection works the same, just without the
    // animation.
    if (auto* animator = tile.GetComponent<Platform::Anim::Animator>())
        animator->SetTrigger(trigger);
}

Entity PlayerInputSystem::EntityOf(const GameObject& tile) const
{
    const auto* link = tile.GetComponent<Platform::EntityLink>();
    assert(link && "a tile object carries an entity link");
    return link->GetEntity();
}

} // namespace Quillaby
