#pragma once

#include "core/GameConfiguration.h"
#include "core/LoadResult.h"

#include <string>
#include <string_view>

namespace Quillaby::ConfigReader
{

// Reads and checks the configuration file's text. `source` names the file in
// the message. Keys are GameConfiguration's field names; IapItems and
// ResolutionOverrides hold objects keyed by their records' field names; a
// missing field keeps the empty record's value.
LoadResult<GameConfiguration> Parse(std::string_view text, std::string_view source);

// The rules the game relies on: an empty string, or "<field>: <problem>".
std::string Validate(const GameConfiguration& config);

} // namespace Quillaby::ConfigReader
