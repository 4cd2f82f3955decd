/*
 * Gives tests files to read: a temporary assets folder with levels and config inside, filled
 * through Write, and two ready texts to put there. The folder lives as long as its TempAssets
 * object.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Quillaby
{

// An assets folder of its own for one test, removed afterwards.
class TempAssets
{
public:
    explicit TempAssets(std::string_view name)
        : root(std::filesystem::temp_directory_path() /
               ("quillaby-" + std::string(name) + "-" + std::to_string(getpid())) / "assets")
    {
        // Clears what an earlier process with the same id may have left. Two live objects with the
        // same name in one process would share this folder, so their names must differ.
        std::filesystem::remove_all(root.parent_path());
        std::filesystem::create_directories(root / "levels");
        std::filesystem::create_directories(root / "config");
    }
    ~TempAssets() { std::filesystem::remove_all(root.parent_path()); }
    // A copy would remove the folder while the other object still uses it.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return root; }

    void Write(const std::filesystem::path& relative, std::string_view text) const
    {
        std::ofstream(root / relative, std::ios::binary) << text;
    }

private:
    std::filesystem::path root;
};

// A small valid level file with the given number.
inline std::string SmallLevel(int number)
{
    return R"({"Number": )" + std::to_string(number) + R"(, "Width": 2, "Height": 1, "Moves": 5,
        "Star1Score": 10, "Star2Score": 20, "Star3Score": 30, "Grid": ["c0 c1/ice"],
        "AvailableColors": ["Color1", "Color2"]})";
}

// The shipped configuration: valid in every field.
inline std::string ValidConfiguration()
{
    std::ifstream file(std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets/config/game.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Quillaby
