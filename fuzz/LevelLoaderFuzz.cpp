// Any bytes as a level file: the reader and the level check must answer with a
// record or a message, never crash, hang or read out of bounds.

#include "core/GoalFeasibility.h"
#include "core/LevelReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The game loads levels by number, so the file's number is checked as well.
    const auto level = Quillaby::LevelReader::Parse(text, "levels/1.json", 1);
    if (level.Ok())
        Quillaby::GoalFeasibility::Check(*level.Value);
    return 0;
}
