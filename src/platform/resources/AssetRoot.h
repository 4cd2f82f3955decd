#pragma once

#include <filesystem>
#include <string>

namespace Quillaby::Platform
{

// The assets folder of the running executable: the first "assets" folder
// holding a "levels" folder, found beside the executable or beside one of its
// parent folders (a build tree inside the repo), or as share/quillaby/assets
// or share/games/quillaby there (an installed game). Empty when there is none.
std::filesystem::path DefaultAssetRoot();

// The same search, starting from a given folder.
std::filesystem::path FindAssetRoot(const std::filesystem::path& startFolder);
// Where DefaultAssetRoot looks, for a message when it finds nothing.
std::string DescribeAssetSearch();

} // namespace Quillaby::Platform
