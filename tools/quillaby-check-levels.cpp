// Checks every level file and the configuration file of an assets folder.
// Usage: quillaby-check-levels [assets-folder]   (default: the game's own assets)
// Prints every problem and exits 1 when there is one; else prints a summary.

#include "core/LevelCheck.h"
#include "platform/resources/AssetRoot.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc > 2)
    {
        std::fprintf(stderr, "usage: %s [assets-folder]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root =
        argc == 2 ? std::filesystem::path(argv[1]) : Quillaby::Platform::DefaultAssetRoot();
    if (root.empty())
    {
        std::fprintf(stderr, "no assets folder found; give it as the argument\n");
        return 2;
    }
    const auto report = Quillaby::LevelCheck::CheckAll(root);
    for (const auto& problem : report.Problems)
    {
        std::printf("%s\n", problem.c_str());
    }
    if (!report.Problems.empty())
    {
        std::printf("%zu problem(s) in %s\n", report.Problems.size(), root.string().c_str());
        return 1;
    }
    std::printf("%d levels and the configuration are valid (%s)\n", report.LevelsChecked,
                root.string().c_str());
    return 0;
}
