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

} // namespace

std::filesystem::path FindAssetRoot(const std::filesystem::path& startFolder)
{
    for (auto folder = startFolder; !folder.empty(); folder = folder.parent_path())
    {
        const std::array candidates = {folder / "assets", folder / "share" / "quillaby" / "assets"};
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
#ifdef __EMSCRIPTEN__
    // The web build packs the assets into its file system there.
    return "/assets";
#else
    // Linux only; another target would ask its own platform for the bundle folder.
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        return {};
    }
    return FindAssetRoot(executable.parent_path());
#endif
}

} // namespace Quillaby::Platform
