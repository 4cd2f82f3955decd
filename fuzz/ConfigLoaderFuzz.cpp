// Any bytes as the configuration file: a record or a message, nothing else.

#include "core/ConfigReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = Quillaby::ConfigReader::Parse(text, "config/game.json");
    if (config.Ok())
        config.Value->GetZoomLevel(1280, 720);
    return 0;
}
