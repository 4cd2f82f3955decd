#pragma once

#include "platform/render/DrawTiming.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Quillaby::Platform
{

// One frame of the window loop, in milliseconds of real time: the interval
// since the last frame began, the update (the step without its draw) and the draw.
struct FrameStats
{
    double IntervalMs = 0.0;
    double UpdateMs = 0.0;
    Render::DrawTiming Draw;
};

// Start-up phases and frame timings as text lines, read by scripts/bench-start
// and scripts/bench-frames:
//   phase <name> <ms since launch>
//   frame <interval> <update> <draw list> <render> <present> <quads> presented|skipped
// Nothing exists when no file is asked for, and every caller holds a pointer
// that is then null, so a normal run pays one pointer test per frame.
// "Since launch" counts from QUILLABY_LAUNCH_NS (CLOCK_REALTIME nanoseconds,
// set by a launcher just before exec) when given, else from program start.
class StatsLog
{
public:
    // Null, with a message on stderr, when the file cannot be written.
    static std::unique_ptr<StatsLog> Open(const std::string& path);
    ~StatsLog();
    StatsLog(const StatsLog&) = delete;
    StatsLog& operator=(const StatsLog&) = delete;

    // Both written at once, so a script can read them while the program runs.
    void Phase(std::string_view name);
    void Frame(const FrameStats& frame);

    static double MillisecondsSinceLaunch();

    // Ends the file; false, with the reason in `error`, when any of it was
    // not written (a full disk). Nothing more is written after it.
    bool Close(std::string& error);

private:
    StatsLog(std::FILE* file, std::string path) : file(file), path(std::move(path)) {}

    // Keeps the first failure's reason.
    void Flush();

    std::FILE* file;
    std::string path;
    int writeError = 0;
};

} // namespace Quillaby::Platform
