#pragma once

#include "core/LevelData.h"
#include "core/LoadResult.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Quillaby::LevelReader
{

// Reads and checks a level file's text. `source` names the file in the message.
// Keys are LevelData's field names; Tiles and Goals hold objects keyed by the
// field names of their records; enumerations are member names or numbers; a
// missing field keeps the empty record's value. `Grid` (Height strings of
// Width CellTokens) may replace `Tiles`. A file named by a level number
// (`fileNumber`) must hold that level.
LoadResult<LevelData> Parse(std::string_view text, std::string_view source,
                            std::optional<std::int32_t> fileNumber = std::nullopt);

// The rules a level must satisfy to be played: every number in its range, a
// board of Width x Height cells, goals the level's colours can meet. An empty
// string, or the problem as "<field>: <problem>". The loader, the level check
// and the tools all refuse what this refuses.
std::string Validate(const LevelData& level);

// The level number of a file the game would load ("12.json"; no leading zeros).
std::optional<std::int32_t> NumberOfFile(const std::filesystem::path& file);

} // namespace Quillaby::LevelReader
