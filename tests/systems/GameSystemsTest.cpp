#include "systems/GameSystems.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Ecs::SystemGroup;

struct FrameOrder
{
    std::vector<std::type_index> Simulation;
    std::set<std::type_index> Presentation;
    std::set<std::type_index> LateSimulation;

    // Position in the simulation group; -1 when the system is not in it.
    template <class System> long At() const
    {
        const auto found =
            std::find(Simulation.begin(), Simulation.end(), std::type_index(typeid(System)));
        return found == Simulation.end() ? -1 : long(found - Simulation.begin());
    }
};

FrameOrder TableOrder()
{
    FrameOrder order;
    GameSystems::ForEach(
        [&order]<class Row>(Row)
        {
            const std::type_index type(typeid(typename Row::Type));
            if (Row::Group == SystemGroup::Simulation)
                order.Simulation.push_back(type);
            else if (Row::Group == SystemGroup::Presentation)
                order.Presentation.insert(type);
            else
                order.LateSimulation.insert(type);
        });
    return order;
}

// The systems are created in table order, which makes the frame order: each
// system that reads another's work of the same frame must come after it.
TEST(GameSystems, TheTableKeepsTheFrameOrderRules)
{
    const FrameOrder order = TableOrder();
    struct Rule
    {
        const char* Name;
        long Before;
        long After;
    };
    const std::vector<Rule> rules = {
        {"refill after gravity", order.At<GravitySystem>(), order.At<FillEmptySlotsSystem>()},
        {"booster creation after refill", order.At<FillEmptySlotsSystem>(),
         order.At<BoosterCreationSystem>()},
        {"booster resolution after creation", order.At<BoosterCreationSystem>(),
         order.At<BoosterResolutionSystem>()},
        {"win check after moves", order.At<UpdateRemainingMovesUiSystem>(),
         order.At<CheckWinConditionSystem>()},
    };
    for (const Rule& rule : rules)
    {
        SCOPED_TRACE(rule.Name);
        EXPECT_GE(rule.Before, 0);
        EXPECT_LT(rule.Before, rule.After);
    }
    const long lastBeforeGoals =
        std::max({order.At<CheckWinConditionSystem>(), order.At<UpdateRemainingMovesUiSystem>(),
                  order.At<UpdateScoreSystem>()});
    for (const long tracker :
         {order.At<CollectTilesGoalTrackingSystem>(), order.At<CollectSlotsGoalTrackingSystem>(),
          order.At<CollectBlockersGoalTrackingSystem>(),
          order.At<CollectCollectiblesGoalTrackingSystem>()})
        EXPECT_GT(tracker, lastBeforeGoals);
    EXPECT_EQ(order.Presentation,
              (std::set<std::type_index>{typeid(AnimateGravitySystem), typeid(PlayerInputSystem),
                                         typeid(ClearedPieceEffectsAfterInput)}));
    EXPECT_EQ(order.LateSimulation, (std::set<std::type_index>{typeid(EndOfFallSystem)}));
}

// A clear shows before anything else of its frame sounds: after every rule
// that clears and before the score and goals hear of it; a chain's after the
// player's input, last of all.
TEST(GameSystems, ClearedPiecesShowRightAfterTheRulesThatClearThem)
{
    const FrameOrder order = TableOrder();
    const long afterRules = order.At<ClearedPieceEffectsAfterRules>();
    for (const long clearing :
         {order.At<BoosterResolutionSystem>(), order.At<CrusherPowerupResolutionSystem>(),
          order.At<BombPowerupResolutionSystem>(), order.At<ColorBombPowerupResolutionSystem>()})
        EXPECT_LT(clearing, afterRules);
    for (const long hearing : {order.At<UpdateScoreSystem>(), order.At<CheckWinConditionSystem>(),
                               order.At<CollectTilesGoalTrackingSystem>()})
        EXPECT_GT(hearing, afterRules);
    std::vector<std::type_index> presentation;
    GameSystems::ForEach(
        [&]<class Row>(Row)
        {
            if (Row::Group == SystemGroup::Presentation)
                presentation.emplace_back(typeid(typename Row::Type));
        });
    ASSERT_FALSE(presentation.empty());
    EXPECT_EQ(presentation.back(), std::type_index(typeid(ClearedPieceEffectsAfterInput)));
}

// A powerup's button starts the one simulation system whose Kind is its type,
// through that system's own event.
TEST(GameSystems, EveryPowerupHasExactlyOneResolutionSystemWithAnEventOfItsOwn)
{
    std::vector<int> systemsOf(PowerupCount, 0);
    std::set<std::type_index> events;
    GameSystems::ForEach(
        [&]<class Row>(Row)
        {
            using System = typename Row::Type;
            if constexpr (std::is_base_of_v<PowerupResolutionSystem, System>)
            {
                EXPECT_EQ(Row::Group, SystemGroup::Simulation);
                ASSERT_LT(std::size_t(System::Kind), PowerupCount);
                ++systemsOf[std::size_t(System::Kind)];
                events.insert(typeid(typename System::Event));
            }
        });
    EXPECT_EQ(systemsOf, std::vector<int>(PowerupCount, 1));
    EXPECT_EQ(events.size(), PowerupCount);
}

} // namespace
} // namespace Quillaby
