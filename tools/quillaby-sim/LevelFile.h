#pragma once

#include "core/LevelData.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Quillaby::Sim
{

// A file's text, or nothing with "PATH: cannot be read" in `error`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error);
// A level file, read and checked, or nothing with the reason in `error`.
std::optional<LevelData> ReadLevel(const std::filesystem::path& path, std::string& error);
// True for no path (the game's own configuration) or a sound configuration
// file; else false with the reason in `error`.
bool CheckConfig(const std::filesystem::path& path, std::string& error);

} // namespace Quillaby::Sim
