#pragma once

#include "BotArguments.h"
#include "app/bot/BotPlays.h"
#include "app/bot/BotSummary.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quillaby::Sim
{

// The whole `quillaby-sim bot` command; answers the exit code.
int RunBot(const std::vector<std::string>& args);

} // namespace Quillaby::Sim
