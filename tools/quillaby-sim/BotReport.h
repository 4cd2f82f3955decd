#pragma once

#include "app/bot/BotLevelRun.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Quillaby::Sim
{

// The report's page: one XHTML file with inline SVG charts, readable without
// script, of the detailed figures (RunFiguresJson(..., true)). With `earlier`
// (figures of an earlier run, detailed or not; null for none) it marks the win
// rates that moved beyond chance.
std::string BotReportPage(const nlohmann::json& figures, const nlohmann::json& earlier);

// Writes `folder`/figures.json and `folder`/index.html; false with the reason.
bool WriteBotReport(const std::filesystem::path& folder, const std::vector<BotLevelRun>& runs,
                    double playsPerSecond, int jobs, const std::filesystem::path& compareFile,
                    std::string& error);

} // namespace Quillaby::Sim
