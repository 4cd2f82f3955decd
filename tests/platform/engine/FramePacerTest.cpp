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

} // namespace
} // namespace Quillaby::Platform
