// Checks every level file and the configuration file of an assets folder.
// Usage: quillaby-check-levels [assets-folder]   (default: the game's own assets)
// Prints every problem and exits 1 when there is one; else prints a summary.

#include "app/CommandLine.h"
#include "core/LevelCheck.h"
#include "platform/resources/AssetRoot.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace
{

constexpr const char* Usage =
    "usage: quillaby-check-levels [assets-folder]\n"
    "Checks every level file and the configuration of the folder (default: the game's own\n"
    "assets); exit 1 when there is a problem.\n";

} // namespace

int main(int argc, char** argv)
{
    if (const auto answered =
            Quillaby::CommandLine::AnswerHelpOrVersion(argc, argv, "quillaby-check-levels", Usage))
        return *answered;
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("-")))
    {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    const std::filesystem::path root =
        argc == 2 ? std::filesystem::path(argv[1]) : Quillaby::Platform::DefaultAssetRoot();
    return Quillaby::LevelCheck::PrintReport(
        root, "quillaby-check-levels: no assets folder found (looked for " +
                  Quillaby::Platform::DescribeAssetSearch() +
                  "); give the assets folder as the argument");
}
