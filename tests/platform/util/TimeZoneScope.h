#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Quillaby::Platform
{

// Sets the C library's time zone (a POSIX TZ text, so no zone files are
// needed) for the lifetime of the object.
class TimeZoneScope
{
public:
    explicit TimeZoneScope(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
        {
            previous = old;
        }
        Apply(zone);
    }
    ~TimeZoneScope() { Apply(previous ? previous->c_str() : nullptr); }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    static void Apply(const char* zone)
    {
        if (zone)
        {
            setenv("TZ", zone, 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

    std::optional<std::string> previous;
};

} // namespace Quillaby::Platform
