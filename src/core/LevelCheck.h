#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillaby::LevelCheck
{

struct Report
{
    // One line per problem, each naming its file.
    std::vector<std::string> Problems;
    int LevelsChecked = 0;
};

// Checks every file of <assetRoot>/levels (each must be <integer>.json holding
// a valid level whose Number matches its name) and <assetRoot>/config/game.json.
Report CheckAll(const std::filesystem::path& assetRoot);

} // namespace Quillaby::LevelCheck
