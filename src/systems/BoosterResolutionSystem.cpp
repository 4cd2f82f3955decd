#include "systems/BoosterResolutionSystem.h"

#include "board/BlastEffect.h"
#include "board/TileUtils.h"
#include "core/GameplayConstants.h"
#include "core/components/HoleSlotData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TilePosition.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/ResolveBoostersData.h"
#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "pools/ParticlePools.h"
#include "sound/SoundPlayer.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace Quillaby
{

using Platform::Ecs::Entity;

namespace
{

constexpr std::size_t IndexesRoom = 16;

// Which of the horizontal, vertical, diagonal-left and diagonal-right lines
// the blast of `type` clears; none for a value outside the six kinds.
std::array<bool, 4> LinesOf(BoosterType type)
{
    switch (type)
    {
    case BoosterType::Horizontal:
        return {true, false, false, false};
    case BoosterType::Vertical:
        return {false, true, false, false};
    case BoosterType::DiagonalLeft:
        return {false, false, true, false};
    case BoosterType::DiagonalRight:
        return {false, false, false, true};
    case BoosterType::Cross:
        return {true, true, false, false};
    case BoosterType::Star:
        return {true, true, true, true};
    }
    return {};
}

} // namespace

void BoosterResolutionSystem::OnCreate()
{
    AlwaysUpdate = true;
    resolveBoostersQuery = GetEntityQuery<ResolveBoostersData>();
    pendingBoosterQuery = GetEntityQuery<BoosterData, PendingBoosterData>();
    indexes.reserve(IndexesRoom);
    cellsToDestroy.reserve(IndexesRoom);
}

void BoosterResolutionSystem::Initialize()
{
    levelCreationSystem = &World().GetSystem<LevelCreationSystem>();
    inputSystem = &World().GetSystem<PlayerInputSystem>();
    particlePools = scene.FindObjectOfType<ParticlePools>();
    assert(particlePools && "the game scene has a ParticlePools object");
    blastEffect = scene.FindObjectOfType<BlastEffect>();
}

void BoosterResolutionSystem::OnGameRestarted()
{
    chainingBoosters = false;
    selectedBooster = Entity::Null();
    SkipGravityDelay = false;
    applyingGravity = false;
    gravityAccTime = 0.0f;
}

void BoosterResolutionSystem::OnUpdate()
{
    assert(levelCreationSystem && "BoosterResolutionSystem used before Initialize");
    if (chainingBoosters)
        ChainSelectedBooster();
    else if (applyingGravity)
        CountDownToGravity();
    else
        Detonate();
}

void BoosterResolutionSystem::ChainSelectedBooster()
{
    chainingBoosters = false;
    inputSystem->SetBoosterChainResolving(false);
    PostUpdateCommands().AddComponent(selectedBooster, PendingBoosterData{});
    selectedBooster = Entity::Null();
}

void BoosterResolutionSystem::CountDownToGravity()
{
    gravityAccTime += scene.GetServices().Get<Platform::Time>().DeltaTime();
    if (gravityAccTime < GameplayConstants::GravityAfterBoosterDelay && !SkipGravityDelay)
        return;
    applyingGravity = false;
    gravityAccTime = 0.0f;
    PostUpdateCommands().CreateEntity(ApplyGravityData{
        .MatchSize = 0, .MatchIndex = 0, .MatchDirection = MoveDirection::Horizontal});
}

void BoosterResolutionSystem::Detonate()
{
    if (resolveBoostersQuery.IsEmpty() || pendingBoosterQuery.IsEmpty())
        return;
    resolveBoostersQuery.ForEach<>([this](Entity event)
                                   { PostUpdateCommands().DestroyEntity(event); });
    const Entity booster = pendingBoosterQuery.First();
    ResolveBooster(booster, World().GetComponent<BoosterData>(booster));
}

void BoosterResolutionSystem::ResolveBooster(Entity entity, BoosterData boosterData)
{
    indexes.clear();
    AppendPattern(entity, boosterData.Type);
    ShowBlast(entity, boosterData.Type);
    CollectCellsToDestroy();
    auto& board = *levelCreationSystem;
    TileUtils::DestroyTiles(cellsToDestroy, board.TileEntities, board.TileGos, board.Slots,
                            *particlePools, board.Width, board.Height);
    SoundPlayer::PlaySoundFx("Booster");
    if (selectedBooster.IsNull())
        inputSystem->SetBoosterExploding(false);
    inputSystem->SetBoosterChainResolving(chainingBoosters);
    applyingGravity = true;
}

// A queued booster of the player's chain is armed rather than destroyed; the
// first idle booster is chosen to be armed next frame, later ones are spared.
void BoosterResolutionSystem::CollectCellsToDestroy()
{
    auto& world = World();
    auto& queued = inputSystem->PendingBoosterTiles;
    cellsToDestroy.clear();
    for (const int i : indexes)
    {
        const Entity c = levelCreationSystem->TileEntities[std::size_t(i)];
        if (const auto found = std::find(queued.begin(), queued.end(), c); found != queued.end())
        {
            queued.erase(found);
            world.AddComponent(c, PendingBoosterData{});
        }
        else if (!world.HasComponent<BoosterData>(c) || world.HasComponent<PendingBoosterData>(c))
        {
            cellsToDestroy.push_back(i);
        }
        else if (selectedBooster.IsNull())
        {
            selectedBooster = c;
            chainingBoosters = true;
        }
    }
}

void BoosterResolutionSystem::AppendPattern(Entity entity, BoosterType type)
{
    switch (type)
    {
    case BoosterType::Horizontal:
        return ResolveHorizontalBooster(entity);
    case BoosterType::Vertical:
        return ResolveVerticalBooster(entity);
    case BoosterType::DiagonalLeft:
        return ResolveDiagonalLeftBooster(entity);
    case BoosterType::DiagonalRight:
        return ResolveDiagonalRightBooster(entity);
    case BoosterType::Cross:
        return ResolveCrossBooster(entity);
    case BoosterType::Star:
        return ResolveStarBooster(entity);
    }
}

void BoosterResolutionSystem::ResolveHorizontalBooster(Entity entity)
{
    AppendRay({0, CellOf(entity).Y}, 1, 0);
}

void BoosterResolutionSystem::ResolveVerticalBooster(Entity entity)
{
    AppendRay({CellOf(entity).X, 0}, 0, 1);
}

void BoosterResolutionSystem::ResolveDiagonalLeftBooster(Entity entity)
{
    const Cell cell = CellOf(entity);
    indexes.push_back(IndexOf(cell));
    AppendRay(cell, -1, -1);
    AppendRay(cell, 1, 1);
}

void BoosterResolutionSystem::ResolveDiagonalRightBooster(Entity entity)
{
    const Cell cell = CellOf(entity);
    AppendRay(cell, -1, 1);
    AppendRay(cell, 1, -1);
}

void BoosterResolutionSystem::ResolveCrossBooster(Entity entity)
{
    ResolveHorizontalBooster(entity);
    ResolveVerticalBooster(entity);
}

void BoosterResolutionSystem::ResolveStarBooster(Entity entity)
{
    ResolveHorizontalBooster(entity);
    ResolveVerticalBooster(entity);
    ResolveDiagonalLeftBooster(entity);
    ResolveDiagonalRightBooster(entity);
}

void BoosterResolutionSystem::AppendRay(Cell from, int dx, int dy)
{
    for (Cell at = from; IsOnBoard(at); at = {at.X + dx, at.Y + dy})
    {
        if (!IsHole(IndexOf(at)))
            indexes.push_back(IndexOf(at));
    }
}

bool BoosterResolutionSystem::IsOnBoard(Cell cell) const
{
    return cell.X >= 0 && cell.X < levelCreationSystem->Width && cell.Y >= 0 &&
           cell.Y < levelCreationSystem->Height;
}

int BoosterResolutionSystem::IndexOf(Cell cell) const
{
    return cell.X + cell.Y * levelCreationSystem->Width;
}

bool BoosterResolutionSystem::IsHole(int index) const
{
    return World().HasComponent<HoleSlotData>(
        levelCreationSystem->TileEntities[std::size_t(index)]);
}

BoosterResolutionSystem::Cell BoosterResolutionSystem::CellOf(Entity entity) const
{
    const TilePosition position = World().GetComponent<TilePosition>(entity);
    return {position.X, position.Y};
}

// Shown before the tiles go, so the flash and sweeps start with their bursts.
void BoosterResolutionSystem::ShowBlast(Entity entity, BoosterType type)
{
    if (!blastEffect)
        return;
    const Cell cell = CellOf(entity);
    blastEffect->PlayFlash(levelCreationSystem->TilePositions[std::size_t(IndexOf(cell))]);
    constexpr std::array<Cell, 4> directions{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    const std::array<bool, 4> lines = LinesOf(type);
    for (std::size_t line = 0; line < directions.size(); ++line)
    {
        if (lines[line])
            ShowLine(cell, directions[line].X, directions[line].Y);
    }
}

// From the board edge behind `through` to the edge ahead of it.
void BoosterResolutionSystem::ShowLine(Cell through, int dx, int dy)
{
    Cell first = through;
    while (IsOnBoard({first.X - dx, first.Y - dy}))
        first = {first.X - dx, first.Y - dy};
    Cell last = through;
    while (IsOnBoard({last.X + dx, last.Y + dy}))
        last = {last.X + dx, last.Y + dy};
    const auto& positions = levelCreationSystem->TilePositions;
    blastEffect->PlayLine(positions[std::size_t(IndexOf(first))],
                          positions[std::size_t(IndexOf(last))],
                          levelCreationSystem->GetSpriteWidth());
}

} // namespace Quillaby
