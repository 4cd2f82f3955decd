#pragma once

#include "SimStep.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Sim
{

inline constexpr std::string_view Usage =
    "usage: quillaby-sim --level FILE [--config FILE] [--seed N] [--colors 2,0,1] [--drag-speed "
    "K]\n"
    "                    [--drag \"x,y x,y x,y\" | --restart | --continue]...\n"
    "Steps run in the order given; cells are column,row from the top left; the seed is 1\n"
    "unless given. The pointer moves K cells (a diagonal step counts one) per frame along each\n"
    "drag, reporting every cell it passes (default 1).";

struct SimArguments
{
    std::filesystem::path Level;
    // Empty: the game's own configuration.
    std::filesystem::path Config;
    std::uint32_t Seed = 1;
    // ColorTileType numbers; empty: the level shuffles its own order.
    std::vector<int> Colors;
    // Cell steps the pointer makes per frame along every drag.
    float DragSpeed = 1.0f;
    std::vector<SimStep> Steps;
};

// The arguments (without the program name), or nothing with a message naming
// what is wrong in `error`.
std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args,
                                           std::string& error);

} // namespace Quillaby::Sim
