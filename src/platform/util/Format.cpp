#include "platform/util/Format.h"

#include "platform/util/Translation.h"

#include <langinfo.h>
#include <locale.h>

namespace Quillaby::Platform
{

std::string TwoDigits(int value)
{
    if (value < 0)
    {
        return "-" + fmt::format("{:02}", -std::int64_t(value));
    }
    return fmt::format("{:02}", value);
}

std::string WithThousands(std::int64_t value, std::string_view separator)
{
    // Through the unsigned magnitude so the lowest int64 has a positive form too.
    const auto magnitude = value < 0 ? ~std::uint64_t(value) + 1 : std::uint64_t(value);
    const auto digits = std::to_string(magnitude);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
        {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string LocaleThousandsSeparator()
{
    // A locale object of its own: the process-wide locale stays "C", so no
    // other formatting (decimal points in files) changes with the player's.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t(0));
    if (locale == locale_t(0))
    {
        return ",";
    }
    std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    return separator.empty() ? "," : separator;
}

std::string WithLocaleThousands(std::int64_t value)
{
    static const std::string numberSettings = LocaleThousandsSeparator();
    const bool english = CurrentLanguage() == "en";
    return WithThousands(value, english ? numberSettings : LanguageThousandsSeparator());
}

std::string MinutesSeconds(TimeSpan span)
{
    return TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

} // namespace Quillaby::Platform
