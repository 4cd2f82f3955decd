#pragma once

#include <cstdint>

namespace Quillaby::Platform
{

// Where the frame cap's wait ends, on a timeline of deadlines one period
// apart: a frame that starts a little late keeps the timeline, so the next
// wait is that much shorter and the intervals average the period instead of
// adding every wake's lateness. A frame that starts half a period late or
// more (a slow frame, a rest), or early (a rest that an event ended), begins a
// new timeline from its own start, rather than a burst of frames to catch up.
// Times are in any clock's ticks.
class FramePacer
{
public:
    // The end of the wait after a frame that started at `frameStart`.
    std::uint64_t WaitUntil(std::uint64_t frameStart, std::uint64_t period);
    // Where the wait ends when presents wait for the display's refresh (0 Hz:
    // unknown, taken as 60), which then paces the frames: each is shown for
    // the whole number of refreshes nearest the frame rate's period (at least
    // one). The wait ends half a refresh before the last of them, so the next
    // frame's work catches it; at one refresh a frame the present has waited
    // out the refresh already, and the wait only holds off a driver whose
    // present does not wait.
    static std::uint64_t InStepWaitUntil(std::uint64_t frameStart, std::uint64_t ticksPerSecond,
                                         int fps, int refreshHz);

private:
    // Where the last wait was to end: the start this frame aimed for.
    std::uint64_t deadline = 0;
};

} // namespace Quillaby::Platform
