#pragma once

#include <filesystem>
#include <string>

namespace Quillaby
{

// A private assets folder for one game, removed with it: the levels of a
// folder (or none) and those written later, the game's own configuration, the
// one given or a configuration's text, the test store's catalogue, and the
// game's art (linked, not copied). Folders left by killed games are removed
// when the first one of a process is made.
class AssetFolder
{
public:
    AssetFolder(const std::filesystem::path& configuration, const std::string& configurationText,
                const std::filesystem::path& levels);
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& Root() const { return root; }
    void WriteLevel(int number, const std::string& text) const;

private:
    std::filesystem::path root;
};

} // namespace Quillaby
