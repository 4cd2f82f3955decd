#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quillaby::Platform
{
class Random;
}

namespace Quillaby::ChainSearch
{

// A board as colour numbers, row 0 first (index x + y * width); NoColor for
// every cell that holds no colour tile (a hole, an empty cell, a blocker, a
// collectible). Callers pass width * height entries.
inline constexpr std::int32_t NoColor = -1;

// True when three tiles of one colour are connected through side or corner
// neighbours: the board then holds a chain a player can drag.
bool HasChain(std::span<const std::int32_t> colors, int width, int height);

// True when some colouring of the colour cells would hold a chain: three of
// them connected, whatever their colours now.
bool CanHoldChain(std::span<const std::int32_t> colors, int width, int height);

// The colour cells in board order and, for each, the cell whose tile moves
// there, drawn from `random` until the shuffled board holds a chain; empty
// when `attempts` shuffles found none (too few tiles of any one colour).
struct Shuffle
{
    std::vector<std::int32_t> Cells;
    std::vector<std::int32_t> Sources;
};
Shuffle ShuffleIntoChain(std::span<const std::int32_t> colors, int width, int height,
                         Platform::Random& random, int attempts);

// Three connected colour cells drawn from `random`, to be given one colour;
// empty when no three colour cells are connected.
std::vector<std::int32_t> DrawChainCells(std::span<const std::int32_t> colors, int width,
                                         int height, Platform::Random& random);

} // namespace Quillaby::ChainSearch
