/*
 * Answers --help and --version for a program's main; the first of them among the arguments decides
 * what is printed.
 */
#include "app/CommandLine.h"

#include <cstdio>

namespace Quillaby::CommandLine
{

std::string_view Version()
{
    return QUILLABY_VERSION;
}

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::string_view program,
                                       std::string_view usage)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            // Flushing brings out a failed write of the buffered text, which makes the exit code
            // 1.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (arg == "--version")
        {
            // The views need not end in a null character, hence the explicit lengths.
            std::printf("%.*s %.*s\n", int(program.size()), program.data(), int(Version().size()),
                        Version().data());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}

} // namespace Quillaby::CommandLine
