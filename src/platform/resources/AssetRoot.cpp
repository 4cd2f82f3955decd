#include "platform/resources/AssetRoot.h"

#include <array>
#include <system_error>

namespace Quillaby::Platform
{

namespace
{

bool IsAssetRoot(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder / "levels", error);
}

// Linux only; another target would ask its own platform for the bundle folder.
// The web build packs the assets into its file system at /assets.
std::filesystem::path ExecutableFolder()
{
#ifdef __EMSCRIPTEN__
    return "/";
#else
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
#endif
}

} // namespace

std::filesystem::path FindAssetRoot(const std::filesystem::path& startFolder)
{
    for (auto folder = startFolder; !folder.empty(); folder = folder.parent_path())
    {
        // A build tree, an install under the prefix, and Debian's games layout
        // (the game in <prefix>/games, its data in <prefix>/share/games).
        const std::array candidates = {folder / "assets", folder / "share" / "quillaby" / "assets",
                                       folder / "share" / "games" / "quillaby"};
        for (const auto& candidate : candidates)
        {
            if (IsAssetRoot(candidate))
            {
                return candidate;
            }
        }
        if (folder == folder.parent_path())
        {
            break;
        }
    }
    return {};
}

std::filesystem::path DefaultAssetRoot()
{
    const auto folder = ExecutableFolder();
    return folder.empty() ? folder : FindAssetRoot(folder);
}

std::string DescribeAssetSearch()
{
    const auto folder = ExecutableFolder();
    return "an assets or share/quillaby/assets folder holding levels, in " +
           (folder.empty() ? std::string("the program's folder") : folder.string()) +
           " or a folder above it";
}

} // namespace Quillaby::Platform
