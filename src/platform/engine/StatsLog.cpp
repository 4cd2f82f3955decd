#include "platform/engine/StatsLog.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Quillaby::Platform
{
namespace
{

// Wall-clock time, because the launcher's value is on CLOCK_REALTIME too; an adjustment of the
// system clock shifts the differences.
double RealtimeMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double LaunchMs()
{
    const char* given = std::getenv("QUILLABY_LAUNCH_NS");
    long long nanoseconds = 0;
    if (given)
    {
        const char* end = given + std::strlen(given);
        // Parsing stops at the first character that is no digit, so "12x" yields 12 but fails the
        // `stop == end` test below; an empty value fails with an error code.
        const auto [stop, error] = std::from_chars(given, end, nanoseconds);
        const double launch = double(nanoseconds) / 1e6;
        // A launch in the future or over a minute ago is not this run's.
        const double now = RealtimeMs();
        if (error == std::errc() && stop == end && launch <= now && now - launch < 60e3)
            return launch;
    }
    return RealtimeMs();
}

const double Launch = LaunchMs();

} // namespace

std::unique_ptr<StatsLog> StatsLog::Open(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
    {
        std::fprintf(stderr, "stats: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    std::fputs("# phase <name> <ms since launch>\n"
               "# frame <interval> <update> <draw list> <render> <present> (ms) <quads> "
               "presented|skipped\n",
               file);
    return std::unique_ptr<StatsLog>(new StatsLog(file, path));
}

StatsLog::~StatsLog()
{
    if (file)
        std::fclose(file);
}

bool StatsLog::Close(std::string& error)
{
    if (!file)
        return true;
    Flush();
    if (std::fclose(file) != 0 && writeError == 0)
        writeError = errno;
    file = nullptr;
    if (writeError == 0)
        return true;
    error = "cannot write " + path + ": " + std::strerror(writeError);
    return false;
}

void StatsLog::Flush()
{
    if ((std::fflush(file) != 0 || std::ferror(file)) && writeError == 0)
        writeError = errno != 0 ? errno : EIO;
}

double StatsLog::MillisecondsSinceLaunch()
{
    return RealtimeMs() - Launch;
}

void StatsLog::Phase(std::string_view name)
{
    if (!file)
        return;
    std::fprintf(file, "phase %.*s %.2f\n", int(name.size()), name.data(),
                 MillisecondsSinceLaunch());
    Flush();
}

void StatsLog::Frame(const FrameStats& frame)
{
    if (!file)
        return;
    const Render::DrawTiming& draw = frame.Draw;
    std::fprintf(file, "frame %.3f %.3f %.3f %.3f %.3f %d %s\n", frame.IntervalMs, frame.UpdateMs,
                 draw.DrawListMs, draw.RenderMs, draw.PresentMs, draw.Quads,
                 draw.Presented ? "presented" : "skipped");
    Flush();
}

} // namespace Quillaby::Platform
