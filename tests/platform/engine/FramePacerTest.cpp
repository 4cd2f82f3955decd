#include "platform/engine/FramePacer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby::Platform
{
namespace
{

constexpr std::uint64_t Period = 1000;

struct PacedRun
{
    const char* Name;
    // When each frame started, relative to the first.
    std::vector<std::uint64_t> Starts;
    // Where the wait after each of them must end.
    std::vector<std::uint64_t> Ends;

    friend void PrintTo(const PacedRun& run, std::ostream* out) { *out << run.Name; }
};

class FramePacerTest : public testing::TestWithParam<PacedRun>
{
};

TEST_P(FramePacerTest, EachWaitEndsOnTheTimelineOrStartsANewOne)
{
    const PacedRun& run = GetParam();
    FramePacer pacer;
    constexpr std::uint64_t Origin = 50'000;
    for (std::size_t i = 0; i < run.Starts.size(); ++i)
        EXPECT_EQ(pacer.WaitUntil(Origin + run.Starts[i], Period) - Origin, run.Ends[i])
            << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FramePacerTest,
    testing::Values(PacedRun{"OnTime", {0, 1000, 2000}, {1000, 2000, 3000}},
                    // Waking 30 ticks late each time must not push every later frame back.
                    PacedRun{"WakesLate", {0, 1030, 2030, 3030}, {1000, 2000, 3000, 4000}},
                    // A frame half a period late or more has lost the timeline: a new one
                    // starts from that frame, rather than a burst of frames to catch up.
                    PacedRun{"SlowFrame", {0, 1000, 3500, 4500}, {1000, 2000, 4500, 5500}},
                    PacedRun{"JustUnderHalfAPeriodLate", {0, 1499}, {1000, 2000}},
                    PacedRun{"HalfAPeriodLate", {0, 1500}, {1000, 2500}},
                    // A frame that began before its deadline (the first after a rest
                    // that an event ended) is paced from its own start.
                    PacedRun{"EarlyStart", {0, 400, 1400}, {1000, 1400, 2400}}),
    [](const testing::TestParamInfo<PacedRun>& info) { return std::string(info.param.Name); });

struct InStepCase
{
    int Fps;
    int RefreshHz;
    // Where the wait after a frame that started at 0 ends.
    std::uint64_t End;
};

// 1.2 million ticks a second: 20,000 a refresh at 60 Hz, 1,200 a millisecond.
constexpr std::uint64_t TicksPerSecond = 1'200'000;

TEST(FramePacer, InStepWithTheDisplayEachFrameTakesWholeRefreshesAndWakesInTimeForTheNext)
{
    const InStepCase cases[] = {
        // One refresh a frame: the present waited it out, and the wait ends
        // at once; a present that does not wait gets half a refresh.
        {60, 60, 20'000 - 10'000},
        {60, 0, 20'000 - 10'000},
        {60, 75, 16'000 - 8'000},
        {60, 50, 24'000 - 12'000},
        // Faster displays: two or four refreshes a frame, woken half a refresh
        // before the last, so the frame's work meets it.
        {60, 120, 2 * 10'000 - 5'000},
        {60, 144, 2 * 8'333 - 4'166},
        {60, 240, 4 * 5'000 - 2'500},
        {30, 60, 2 * 20'000 - 10'000},
    };
    for (const InStepCase& c : cases)
        EXPECT_EQ(FramePacer::InStepWaitUntil(7'000, TicksPerSecond, c.Fps, c.RefreshHz) - 7'000,
                  c.End)
            << c.Fps << " fps at " << c.RefreshHz << " Hz";
}

} // namespace
} // namespace Quillaby::Platform
