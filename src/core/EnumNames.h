#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Quillaby
{

// Each enumeration header specialises this with `Type` (its name) and
// `Members` (member names, indexed by value: every enumeration runs 0..N-1).
template <typename E> struct EnumNames;

template <typename E> constexpr std::string_view EnumTypeName()
{
    return EnumNames<E>::Type;
}

// The member name, or "" for a value outside the enumeration.
template <typename E> constexpr std::string_view EnumName(E value)
{
    const auto number = static_cast<std::int32_t>(value);
    const auto& members = EnumNames<E>::Members;
    if (number < 0 || std::size_t(number) >= members.size())
    {
        return {};
    }
    return members[std::size_t(number)];
}

template <typename E> constexpr std::optional<E> EnumFromName(std::string_view name)
{
    const auto& members = EnumNames<E>::Members;
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        if (members[i] == name)
        {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

template <typename E> constexpr std::optional<E> EnumFromNumber(std::int32_t number)
{
    if (number < 0 || std::size_t(number) >= EnumNames<E>::Members.size())
    {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

template <typename E> constexpr std::size_t EnumCount()
{
    return EnumNames<E>::Members.size();
}

} // namespace Quillaby
