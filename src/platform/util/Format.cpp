#include "platform/util/Format.h"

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

std::string WithThousands(std::int64_t value)
{
    // Through the unsigned magnitude so the lowest int64 has a positive form too.
    const auto magnitude = value < 0 ? ~std::uint64_t(value) + 1 : std::uint64_t(value);
    const auto digits = std::to_string(magnitude);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
        {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string MinutesSeconds(TimeSpan span)
{
    return TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

} // namespace Quillaby::Platform
