/*
 * Runs booster detonations as a small state machine that takes one step per update: arm a chosen
 * booster, else count down to gravity, else detonate. A detonation gathers the pattern's cells,
 * shows the blast, sorts the cells into those to destroy and those to arm, and then starts the
 * countdown. The flags chainingBoosters and applyingGravity carry this from frame to frame, and
 * Play is told about it through its own flags.
 */
#include "systems/BoosterResolutionSystem.h"

#include "board/BlastEffect.h"
#include "board/BoosterPattern.h"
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
#include "systems/LevelCreationSystem.h"

#include <algorithm>
#include <cassert>

namespace Quillaby
{

using Platform::Ecs::Entity;

namespace
{

constexpr std::size_t IndexesRoom = 16;

} // namespace

void BoosterResolutionSystem::OnCreate()
{
    AlwaysUpdate = true;
    resolveBoostersQuery = GetEntityQuery<ResolveBoostersData>();
    pendingBoosterQuery = GetEntityQuery<BoosterData, PendingBoosterData>();
    indexes.reserve(IndexesRoom);
    cellsToDestroy.reserve(IndexesRoom);
}

// Has to run before the first update. The board and play pointers are kept from here on, while the
// blast effect may be null, in which case ShowBlast does nothing.
void BoosterResolutionSystem::Initialize()
{
    levelCreationSystem = &World().GetSystem<LevelCreationSystem>();
    play = &levelCreationSystem->GetPlay();
    blastEffect = scene.FindObjectOfType<BlastEffect>();
}

void BoosterResolutionSystem::OnGameRestarted()
{
    chainingBoosters = false;
    selectedBooster = Entity::Null();
    applyingGravity = false;
    gravityAccTime = 0.0f;
}

void BoosterResolutionSystem::OnUpdate()
{
    assert(levelCreationSystem && "BoosterResolutionSystem used before Initialize");
    // Arming goes first because a blast may set both flags; the countdown then starts one frame
    // later and no time is lost from it.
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
    play->SetBoosterChainResolving(false);
    // The booster is just armed here; it detonates once the countdown is over and a
    // ResolveBoostersData event arrives.
    PostUpdateCommands().AddComponent(selectedBooster, PendingBoosterData{});
    selectedBooster = Entity::Null();
}

void BoosterResolutionSystem::CountDownToGravity()
{
    gravityAccTime += scene.GetServices().Get<Platform::Time>().DeltaTime();
    // A hurrying play skips the rest of the wait, so gravity is raised in this very update.
    if (gravityAccTime < GameplayConstants::GravityAfterBoosterDelay && !play->IsHurrying())
        return;
    applyingGravity = false;
    gravityAccTime = 0.0f;
    // The zero match size says that no player match stands behind this gravity request.
    PostUpdateCommands().CreateEntity(ApplyGravityData{
        .MatchSize = 0, .MatchIndex = 0, .MatchDirection = MoveDirection::Horizontal});
}

void BoosterResolutionSystem::Detonate()
{
    // Both are needed: an event without an armed booster stays, and so does an armed booster
    // without an event.
    if (resolveBoostersQuery.IsEmpty() || pendingBoosterQuery.IsEmpty())
        return;
    // However many events wait, they are used up together by one detonation.
    resolveBoostersQuery.ForEach<>([this](Entity event)
                                   { PostUpdateCommands().DestroyEntity(event); });
    // Other armed boosters keep their PendingBoosterData and wait for a later event.
    const Entity booster = pendingBoosterQuery.First();
    ResolveBooster(booster, World().GetComponent<BoosterData>(booster));
}

void BoosterResolutionSystem::ResolveBooster(Entity entity, BoosterData boosterData)
{
    indexes.clear();
    AppendPattern(entity, boosterData.Type);
    ShowBlast(entity, boosterData.Type);
    CollectCellsToDestroy();
    TileUtils::DestroyTiles(cellsToDestroy, levelCreationSystem->GetBoard(), World(),
                            ClearCause::Blast);
    // With an idle booster chosen the explosion goes on, so the exploding flag is lowered just
    // when none was.
    if (selectedBooster.IsNull())
        play->SetBoosterExploding(false);
    play->SetBoosterChainResolving(chainingBoosters);
    applyingGravity = true;
}

// A queued booster of the player's chain is armed rather than destroyed; the
// first idle booster is chosen to be armed next frame, later ones are spared.
void BoosterResolutionSystem::CollectCellsToDestroy()
{
    auto& world = World();
    cellsToDestroy.clear();
    for (const int i : indexes)
    {
        const Entity c = levelCreationSystem->TileEntities[std::size_t(i)];
        // Asked first, so that a queued booster is taken off the queue and armed even if an idle
        // one has been chosen already.
        if (play->Unqueue(c))
        {
            world.AddComponent(c, PendingBoosterData{});
        }
        else if (!world.HasComponent<BoosterData>(c) || world.HasComponent<PendingBoosterData>(c))
        {
            // A booster that is armed already is cleared like a plain tile, which lets the
            // detonating one go with its own blast.
            cellsToDestroy.push_back(i);
        }
        else if (selectedBooster.IsNull())
        {
            // For a plain tile, idle booster A and idle booster B in this order, the tile is
            // listed, A is chosen and B is left as it is.
            selectedBooster = c;
            chainingBoosters = true;
        }
    }
}

void BoosterResolutionSystem::AppendPattern(Entity entity, BoosterType type)
{
    const Board& board = levelCreationSystem->GetBoard();
    BoosterPattern::Append(type, CellOf(entity), board.Width, board.Height, indexes);
    // Holes are dropped before the indices are used, so neither the clear nor Indexes() contains
    // them.
    std::erase_if(indexes, [this](int index) { return IsHole(index); });
}

bool BoosterResolutionSystem::IsHole(int index) const
{
    return World().HasComponent<HoleSlotData>(
        levelCreationSystem->TileEntities[std::size_t(index)]);
}

BoardCell BoosterResolutionSystem::CellOf(Entity entity) const
{
    const TilePosition position = World().GetComponent<TilePosition>(entity);
    return {position.X, position.Y};
}

// Shown before the tiles go, so the flash and sweeps start with their bursts;
// each line from the board edge behind the booster to the edge ahead of it.
void BoosterResolutionSystem::ShowBlast(Entity entity, BoosterType type)
{
    if (!blastEffect)
        return;
    const Board& board = levelCreationSystem->GetBoard();
    const auto positionOf = [&board](BoardCell cell)
    { return board.TilePositions[std::size_t(cell.ToIndex(board.Width))]; };
    const BoardCell cell = CellOf(entity);
    blastEffect->PlayFlash(positionOf(cell));
    // The line ends come from the board's size and not from indexes, so a sweep also crosses
    // holes.
    for (const BoosterPattern::Direction line : BoosterPattern::Lines(type))
    {
        const auto [first, last] = BoosterPattern::LineEnds(cell, line, board.Width, board.Height);
        blastEffect->PlayLine(positionOf(first), positionOf(last),
                              levelCreationSystem->GetSpriteWidth());
    }
}

} // namespace Quillaby
