#pragma once

// Two C++20 library pieces that the browser toolchain's libc++ 13 lacks:
// floating-point std::from_chars and std::bit_cast. Where the standard library
// has them, these are they.

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace Quillaby::Platform
{

template <class To, class From> To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

// What floating-point std::from_chars does, over strtod.
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value)
{
    // strtod also skips blanks and takes a '+' and hexadecimal; from_chars does not.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool hexadecimal =
        last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (digits == last || !(*digits == '.' || *digits == 'i' || *digits == 'I' || *digits == 'n' ||
                            *digits == 'N' || (*digits >= '0' && *digits <= '9')))
        return {first, std::errc::invalid_argument};
    // "0x1p3" is a 0 followed by other text to from_chars.
    const std::string text(first, hexadecimal ? digits + 1 : last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    const bool tooLarge =
        std::isfinite(parsed) && std::fabs(parsed) > std::numeric_limits<T>::max();
    if (errno == ERANGE || tooLarge)
        return {stop, std::errc::result_out_of_range};
    value = T(parsed);
    return {stop, std::errc()};
}

// std::from_chars, for floating point (general format) too.
template <class T> std::from_chars_result FromChars(const char* first, const char* last, T& value)
{
#ifndef __cpp_lib_to_chars
    if constexpr (std::is_floating_point_v<T>)
        return FloatFromChars(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

} // namespace Quillaby::Platform
