/*
 * Gives each test a folder of its own and reads and writes whole files in it as byte strings.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Quillaby::Platform
{

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp overwrites the X's in place, so it needs a string it may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillaby-prefs-XXXXXX");
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // Files whose name starts with prefix, sorted.
    std::vector<std::filesystem::path> Find(const std::string& prefix) const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(path))
        {
            if (entry.path().filename().string().starts_with(prefix))
            {
                found.push_back(entry.path());
            }
        }
        // A directory is listed in no fixed order.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::filesystem::path path;
};

// A missing file reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the file is complete before the
// caller goes on.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace Quillaby::Platform
