#pragma once

#include "core/BoardCell.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Sim
{

// One step of a play, in command-line order.
struct SimStep
{
    enum class Kind
    {
        Drag,
        Restart,
        Continue,
    };

    Kind Action = Kind::Drag;
    // The drag as given ("x,y x,y"), and its cells; empty for the other kinds.
    std::string Text;
    std::vector<BoardCell> Cells;
};

struct SimArguments
{
    std::filesystem::path Level;
    std::filesystem::path Config;
    std::uint32_t Seed = 1;
    // ColorTileType numbers; empty: the level shuffles its own order.
    std::vector<int> Colors;
    std::vector<SimStep> Steps;
};

// The arguments, or a message naming what is wrong in `error`.
std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args,
                                           std::string& error);

extern const char* const Usage;

} // namespace Quillaby::Sim
