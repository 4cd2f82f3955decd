#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Quillaby
{

// The shipped configuration file's text: valid in every field.
inline std::string ValidConfiguration()
{
    std::ifstream file(std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets/config/game.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped test store's catalogue, which sells the configuration's packs.
inline std::string ShippedStoreCatalogue()
{
    std::ifstream file(std::filesystem::path(QUILLABY_SOURCE_DIR) /
                       "assets/config/test-store.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Quillaby
