#pragma once

#include "platform/scene/Services.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby::Platform::Testing
{

// The log that RecordingBehaviours write to, and the services of the scenes
// under test. A base class, so the log outlives the scenes a fixture adds: their
// OnDestroy callbacks still write to it.
class RecordingFixture : public ::testing::Test
{
protected:
    // The log since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<std::string> log;
    Services services;
};

} // namespace Quillaby::Platform::Testing
