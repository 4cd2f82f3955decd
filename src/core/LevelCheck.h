#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::LevelCheck
{

struct Report
{
    // One line per problem, each naming its file.
    std::vector<std::string> Problems;
    // Design warnings: the level plays, but likely not as meant.
    std::vector<std::string> Warnings;
    int LevelsChecked = 0;
};

// Checks every file of <assetRoot>/levels (each must be <integer>.json holding
// a valid level whose Number matches its name) and <assetRoot>/config/game.json,
// whose coin packs must be sold by <assetRoot>/config/test-store.json.
Report CheckAll(const std::filesystem::path& assetRoot);

// Checks the assets folder and prints every problem and warning, or a
// one-line summary; the exit code for a command: 0 when all is valid (warnings
// or not), 1 when not, 2 without a folder, after `whenNone` (where the folder
// was looked for, what to pass).
int PrintReport(const std::filesystem::path& assetRoot, std::string_view whenNone);

} // namespace Quillaby::LevelCheck
