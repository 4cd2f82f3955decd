#pragma once

#include "SimStep.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quillaby::Sim
{

inline constexpr std::string_view Usage =
    "usage: quillaby-sim --level FILE [--config FILE] [--seed N] [--colors 2,0,1]\n"
    "                    [--store KEY=VALUE]...\n"
    "                    [--drag \"x,y x,y x,y\" | --tap x,y | --restart | --continue |\n"
    "                     --press Crusher|Bomb|Swap|ColorBomb]...\n"
    "Steps run in the order given; cells are column,row from the top left; the seed is 1\n"
    "unless given. --store writes the progress store before the level starts.";

struct SimArguments
{
    std::filesystem::path Level;
    // Empty: the game's own configuration.
    std::filesystem::path Config;
    std::uint32_t Seed = 1;
    // ColorTileType numbers; empty: the level shuffles its own order.
    std::vector<int> Colors;
    std::vector<SimStep> Steps;
    // Written to the store before the level starts; a value that reads as a
    // number is stored as one.
    std::vector<std::pair<std::string, std::variant<int, std::string>>> Store;
};

// The arguments (without the program name), or nothing with a message naming
// what is wrong in `error`.
std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args,
                                           std::string& error);

} // namespace Quillaby::Sim
