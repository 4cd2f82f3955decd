#pragma once

#include <functional>
#include <vector>

namespace Quillaby::Platform::Commerce
{

// Calls to the game made to wait for the next frame, so that a service never
// calls back from inside a call into it.
class MainThreadQueue
{
public:
    void Post(std::function<void()> call) { waiting.push_back(std::move(call)); }

    // Runs what was posted before this call; what those calls post waits for
    // the next one.
    void RunDue()
    {
        auto due = std::move(waiting);
        waiting.clear();
        for (auto& call : due)
        {
            call();
        }
    }

    bool IsEmpty() const { return waiting.empty(); }

private:
    std::vector<std::function<void()>> waiting;
};

} // namespace Quillaby::Platform::Commerce
