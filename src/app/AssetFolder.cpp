/*
 * Builds a throwaway assets tree in the system's temporary directory and deletes it with the
 * object. The constructor leaves all the work to MakeAssetRoot, which clears leftovers, creates
 * the folders and then fills them; the destructor and WriteLevel rely on the path it returned.
 * Copies and removals take an error code that is not read, so a failed copy shows up only as an
 * absent file.
 */
#include "app/AssetFolder.h"

#include "platform/resources/AssetRoot.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace Quillaby
{

namespace
{

constexpr std::string_view AssetFolderPrefix = "quillaby-game-";

// The folders of games whose process is gone (killed before it could remove
// its own), so kills do not pile them up; a folder of a live process stays.
void RemoveFoldersOfEndedGames(const std::filesystem::path& temp)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(temp, ignored))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(AssetFolderPrefix))
            continue;
        const std::string_view rest = std::string_view(name).substr(AssetFolderPrefix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // A dash must follow the number: "4210-0" gives 4210, while "4210" and "x-0" are left
        // alone. Zero and negative numbers are refused because kill would address process groups
        // with them.
        const bool named =
            error == std::errc() && pid > 0 && end != rest.data() + rest.size() && *end == '-';
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH counts as
        // gone: a live process of another user gives EPERM, and its folder stays.
        if (named && pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ignored);
    }
}

std::filesystem::path MakeAssetRoot(const std::filesystem::path& configuration,
                                    const std::string& configurationText,
                                    const std::filesystem::path& levels)
{
    static std::atomic<int> made{0};
    const auto temp = std::filesystem::temp_directory_path();
    if (made == 0)
        RemoveFoldersOfEndedGames(temp);
    // Process 4210 gets quillaby-game-4210-0/assets first, then quillaby-game-4210-1/assets.
    // RemoveFoldersOfEndedGames parses this form, so the two must change together.
    const auto root = temp / fmt::format("{}{}-{}", AssetFolderPrefix, getpid(), made++) / "assets";
    // A configuration that cannot be copied (no assets beside the program, a
    // wrong path) leaves none there: booting then says which file it missed.
    std::error_code ignored;
    // The sweep skips this process's own pid, so what an ended process with the same pid left
    // behind is cleared here, before anything is written.
    std::filesystem::remove_all(root.parent_path(), ignored);
    std::filesystem::create_directories(root / "levels", ignored);
    std::filesystem::create_directories(root / "config", ignored);
    if (!configurationText.empty())
        std::ofstream(root / "config" / "game.json", std::ios::binary) << configurationText;
    else
        std::filesystem::copy_file(configuration.empty()
                                       ? Platform::DefaultAssetRoot() / "config" / "game.json"
                                       : configuration,
                                   root / "config" / "game.json", ignored);
    std::filesystem::copy_file(Platform::DefaultAssetRoot() / "config" / "test-store.json",
                               root / "config" / "test-store.json", ignored);
    // remove_all deletes a link without following it, so the shared art survives the destructor.
    std::filesystem::create_directory_symlink(Platform::DefaultAssetRoot() / "art", root / "art",
                                              ignored);
    if (levels.empty())
        return root;
    for (const auto& entry : std::filesystem::directory_iterator(levels, ignored))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), root / "levels" / entry.path().filename(),
                                       ignored);
    }
    return root;
}

} // namespace

AssetFolder::AssetFolder(const std::filesystem::path& configuration,
                         const std::string& configurationText, const std::filesystem::path& levels)
    : root(MakeAssetRoot(configuration, configurationText, levels))
{
}

AssetFolder::~AssetFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(root.parent_path(), ignored);
}

void AssetFolder::WriteLevel(int number, const std::string& text) const
{
    std::ofstream(root / "levels" / fmt::format("{}.json", number), std::ios::binary) << text;
}

} // namespace Quillaby
