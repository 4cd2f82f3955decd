#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby
{

// A fresh folder of its own under the system's temporary folder, removed
// with its content; an assets folder, a data home, a store's folder. Given a
// name, the folder is called so (messages that name "assets/levels/3.json").
class TempFolder
{
public:
    explicit TempFolder(std::string_view name = {})
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillaby-test-XXXXXX");
        base = mkdtemp(pattern.data());
        path = name.empty() ? base : base / name;
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // Writes `text` to the file at `relative`, making the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view text) const
    {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative, std::ios::binary) << text;
    }

    // Files whose name starts with prefix, sorted.
    std::vector<std::filesystem::path> Find(const std::string& prefix) const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(path))
        {
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::filesystem::path base;
    std::filesystem::path path;
};

inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace Quillaby
