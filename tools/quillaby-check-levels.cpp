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
    return Quillaby::LevelCheck::PrintReport(
        root, "quillaby-check-levels: no assets folder found (looked for " +
                  Quillaby::Platform::DescribeAssetSearch() +
                  "); give the assets folder as the argument");
}
