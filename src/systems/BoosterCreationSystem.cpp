/*
 * Answers booster requests left on tiles: the match size picks the kind, the match direction
 * matters only for line boosters, and the request is then removed. Initialize must run before the
 * first update, since it fetches the thresholds from the game screen. Changes made while the query
 * is walked go through the post-update command buffer.
 */
#include "systems/BoosterCreationSystem.h"

#include "board/BlastEffect.h"
#include "board/TileUtils.h"
#include "core/GameConfiguration.h"
#include "core/components/AddBoosterData.h"
#include "core/components/BoosterData.h"
#include "platform/ecs/World.h"
#include "platform/scene/LinkedObject.h"
#include "platform/scene/Scene.h"
#include "systems/IGameScreen.h"

#include <cassert>

namespace Quillaby
{

using Platform::LinkedObject;
using Platform::Ecs::Entity;

namespace
{

BoosterType LineBooster(MoveDirection direction)
{
    switch (direction)
    {
    case MoveDirection::Horizontal:
        return BoosterType::Horizontal;
    case MoveDirection::Vertical:
        return BoosterType::Vertical;
    case MoveDirection::DiagonalLeft:
        return BoosterType::DiagonalLeft;
    case MoveDirection::DiagonalRight:
        return BoosterType::DiagonalRight;
    }
    // Reached only by a value outside the four directions; the switch itself returns for each of
    // them.
    return BoosterType::Horizontal;
}

} // namespace

void BoosterCreationSystem::OnCreate()
{
    query = GetEntityQuery<LinkedObject, AddBoosterData>();
}

void BoosterCreationSystem::Initialize()
{
    const auto* screen = scene.FindObjectOfType<IGameScreen>();
    assert(screen && screen->GetGameConfig() && "the game scene has a configured GameScreen");
    gameConfig = screen->GetGameConfig();
    // May be null: the pop is decoration, and OnUpdate skips it when the scene has no effect.
    blastEffect = scene.FindObjectOfType<BlastEffect>();
}

std::optional<BoosterType> BoosterCreationSystem::ChooseBooster(int size, MoveDirection direction,
                                                                const GameConfiguration& config)
{
    // Tested from the rarest kind down, so the first threshold reached decides. With thresholds of
    // 9, 7 and 5, say, a size of 8 misses Star and gives Cross, 5 gives a line booster, and 4
    // gives nothing.
    if (size >= config.NumTilesNeededForStarBooster)
        return BoosterType::Star;
    if (size >= config.NumTilesNeededForCrossBooster)
        return BoosterType::Cross;
    if (size >= config.NumTilesNeededForRegularBooster)
        return LineBooster(direction);
    return std::nullopt;
}

void BoosterCreationSystem::OnUpdate()
{
    assert(gameConfig && "BoosterCreationSystem used before Initialize");
    auto& buffer = PostUpdateCommands();
    query.ForEach<LinkedObject, AddBoosterData>(
        [&](Entity entity, const LinkedObject& linked, const AddBoosterData& request)
        {
            const auto kind = ChooseBooster(request.MatchSize, request.MatchDirection, *gameConfig);
            // A tile keeps the booster it has, without a second pop.
            if (kind && linked.Object && !World().HasComponent<BoosterData>(entity))
            {
                TileUtils::AddBoosterToTile(*linked.Object, *kind, World(), buffer);
                if (blastEffect)
                    blastEffect->PlayCreation(*linked.Object);
            }
            // Removed whether or not a booster was made; a request that was too small or refused
            // would otherwise be examined again on each update.
            buffer.RemoveComponent<AddBoosterData>(entity);
        });
}

} // namespace Quillaby
