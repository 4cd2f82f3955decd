/*
 * Words a goal as a short English phrase by using the number of its Type as an index into a table
 * of formats, whose order must therefore follow GoalType.
 */
#include "core/LevelGoalData.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

namespace Quillaby
{

std::string LevelGoalData::ToString() const
{
    static constexpr std::array<std::string_view, 5> formats{
        "Collect {0} tiles", "Collect {0} random tiles", "Collect {0} slots",
        "Collect {0} blockers", "Collect {0} collectibles"};
    const auto type = static_cast<std::int32_t>(Type);
    if (type < 0 || std::size_t(type) >= formats.size())
    {
        return {};
    }
    return fmt::format(fmt::runtime(formats[std::size_t(type)]), Amount);
}

} // namespace Quillaby
