#pragma once

#include "core/GridCell.h"
#include "core/LevelData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::CellToken
{

// The cell tokens of a level Grid, also used by tools to print boards:
//   c0..c5 colour tile, r0..r5 random-colour tile, grass stone wood,
//   cake cupcake donut, hole, "." (empty cell);
//   a colour or random-colour tile may carry a booster: +h +v +dl +dr +cross +star;
//   then an optional slot: /ice or /jelly.   e.g. "c2+h/ice", "./jelly", "hole/ice"
std::optional<GridCell> Parse(std::string_view token);

// The token of a cell; a booster is written only on colour and random-colour tiles.
std::string Format(const GridCell& cell);

// The level's layout as Grid rows (row 0 first, tokens joined by one space),
// boosters included. The level must hold Width x Height tiles.
std::vector<std::string> FormatGrid(const LevelData& level);

// One line naming the accepted tokens, for messages.
std::string_view Help();

} // namespace Quillaby::CellToken
