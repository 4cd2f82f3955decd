#pragma once

#include "core/LevelData.h"
#include "core/LoadResult.h"

#include <string_view>

namespace Quillaby::LevelReader
{

// Reads and checks a level file's text. `source` names the file in the message.
// Keys are LevelData's field names; Tiles and Goals hold objects keyed by the
// field names of their records; enumerations are member names or numbers; a
// missing field keeps the empty record's value. `Grid` (Height strings of
// Width CellTokens) may replace `Tiles`.
LoadResult<LevelData> Parse(std::string_view text, std::string_view source);

// The rules a level must satisfy to be built into a board: an empty string,
// or the problem as "<field>: <problem>".
std::string Validate(const LevelData& level);

} // namespace Quillaby::LevelReader
