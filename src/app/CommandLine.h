#pragma once

#include <optional>
#include <string_view>

namespace Quillaby::CommandLine
{

// The game's version, as the build names it.
std::string_view Version();

// What every program of the game answers alike: --help or -h prints `usage`
// on stdout, --version prints "<program> <version>"; the exit code (0) when
// one of them was asked for, anywhere among the arguments.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::string_view program,
                                       std::string_view usage);

} // namespace Quillaby::CommandLine
