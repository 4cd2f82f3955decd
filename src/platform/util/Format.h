#pragma once

#include "platform/util/TimeSpan.h"

#include <cstdint>
#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Quillaby::Platform
{

// Fills the numbered placeholders of a text ("You earned {0} coins!") with
// fmt. A template that does not fit its arguments (an unclosed brace, "{3}"
// with two arguments) comes back as it stands, with a message: a bad text
// must never stop the game.
template <class... Args> std::string FormatText(std::string_view pattern, const Args&... args)
{
    try
    {
        return fmt::vformat(fmt::string_view(pattern.data(), pattern.size()),
                            fmt::make_format_args(args...));
    }
    catch (const fmt::format_error& error)
    {
        std::fprintf(stderr, "FormatText: bad template \"%.*s\": %s\n", int(pattern.size()),
                     pattern.data(), error.what());
        return std::string(pattern);
    }
}

// At least two digits: 7 is "07", 123 is "123", -7 is "-07".
std::string TwoDigits(int value);

// Groups of three digits separated by commas: 1250 is "1,250", -1000000 is "-1,000,000".
std::string WithThousands(std::int64_t value, std::string_view separator = ",");

// The digit group separator of the player's number settings (LC_ALL,
// LC_NUMERIC, LANG); "," where they name none or an unknown locale.
std::string LocaleThousandsSeparator();
// WithThousands with the player's separator: the current language's ("1.250"
// in German), or in English the one of the number settings.
std::string WithLocaleThousands(std::int64_t value);

// The minutes and seconds parts of a countdown, "mm:ss"; whole hours are not
// shown, so exactly one hour is "00:00".
std::string MinutesSeconds(TimeSpan span);

} // namespace Quillaby::Platform
