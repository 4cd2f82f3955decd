/*
 * Gives a test a folder under the system's temporary path, fills it on demand and deletes it in
 * the destructor.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace Quillaby::Platform
{

// An assets folder of this test process, removed with its content.
class TempAssets
{
public:
    TempAssets()
        : root(std::filesystem::temp_directory_path() /
               ("quillaby-resources-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(root / "levels");
    }
    ~TempAssets() { std::filesystem::remove_all(root); }

    void Write(const std::filesystem::path& relative, const std::string& text) const
    {
        // Creates missing parent folders first, since opening a file stream does not. The unnamed
        // stream closes at once, so the text can be read straight after the call.
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

} // namespace Quillaby::Platform
