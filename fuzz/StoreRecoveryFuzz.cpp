// Any bytes as the player's progress.db: the store must open it, or move it
// aside and start fresh, or fall back to memory, and then read and write.

#include "platform/prefs/SqlitePrefs.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

fs::path Folder()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("quillaby-store-fuzz-" + std::to_string(::getpid()));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const fs::path file = Folder() / "progress.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    {
        Quillaby::Platform::SqlitePrefs prefs(file);
        prefs.GetInt("level");
        prefs.GetString("num_available_colors");
        prefs.SetInt("level", 3);
        prefs.SetString("name", "fuzz");
        prefs.DeleteKey("level");
    }
    return 0;
}
