#pragma once

#include <cstddef>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby
{

// The values one numeric field of a record may take, both ends included.
template <typename Record, typename T> struct ValueRange
{
    std::string_view Name;
    T Record::*Member;
    T Min;
    T Max;
};

// The first field of `record` outside its range, as "<prefix><field>: is <value>,
// must be <min> to <max>", or an empty string. A NaN is outside every range.
template <typename Record, typename T, std::size_t N>
std::string CheckRanges(const Record& record, const ValueRange<Record, T> (&ranges)[N],
                        std::string_view prefix = "")
{
    for (const auto& range : ranges)
    {
        const T value = record.*range.Member;
        if (!(value >= range.Min && value <= range.Max))
        {
            return fmt::format("{}{}: is {}, must be {} to {}", prefix, range.Name, value,
                               range.Min, range.Max);
        }
    }
    return {};
}

// CheckRanges over every entry of a list field, naming the entry ("Goals[2].").
template <typename Record, typename T, std::size_t N>
std::string CheckEachRanges(const std::vector<Record>& list, std::string_view listName,
                            const ValueRange<Record, T> (&ranges)[N])
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (auto problem = CheckRanges(list[i], ranges, fmt::format("{}[{}].", listName, i));
            !problem.empty())
        {
            return problem;
        }
    }
    return {};
}

} // namespace Quillaby
