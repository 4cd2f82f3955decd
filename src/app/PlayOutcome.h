#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby::Platform
{
class Scene;
namespace Ecs
{
class World;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class LevelCreationSystem;

// What a play has come to, as the tools report it: the board as Grid rows of
// cell tokens (row 0 first), the score, the moves left, each goal's type with
// what remains of it, and the verdict ("playing", "won", "out_of_moves").
struct PlayOutcome
{
    std::vector<std::string> Board;
    int Score = 0;
    int MovesLeft = 0;
    std::vector<std::pair<std::string, int>> Goals;
    std::string State;

    // None without a game screen or a board. The caller makes sure the board
    // arrays are the scene's own (built in its second frame).
    static std::optional<PlayOutcome> Read(Platform::Scene& scene, Platform::Ecs::World& world);

    friend bool operator==(const PlayOutcome&, const PlayOutcome&) = default;
};

// The board as it stands, as Grid rows of cell tokens: colour, booster and
// slot of each cell, read from the board arrays and the tile entities.
std::vector<std::string> BoardRows(const LevelCreationSystem& board,
                                   const Platform::Ecs::World& world);

} // namespace Quillaby
