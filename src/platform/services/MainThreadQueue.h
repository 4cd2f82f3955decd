#pragma once

#include "platform/time/Time.h"

#include <functional>
#include <utility>
#include <vector>

namespace Quillaby::Platform::Commerce
{

// Calls to the game made to wait for a later frame than the one that posted
// them, so that a service never calls back from inside a call into it, nor
// within the frame in which the game asked.
class MainThreadQueue
{
public:
    explicit MainThreadQueue(const Time& time) : time(time) {}

    void Post(std::function<void()> call)
    {
        waiting.emplace_back(time.FrameCount(), std::move(call));
    }

    // Runs what earlier frames posted, in order; the rest waits.
    void RunDue()
    {
        std::vector<std::function<void()>> due;
        std::erase_if(waiting,
                      [&](auto& entry)
                      {
                          if (entry.first >= time.FrameCount())
                              return false;
                          due.push_back(std::move(entry.second));
                          return true;
                      });
        for (auto& call : due)
        {
            call();
        }
    }

    bool IsEmpty() const { return waiting.empty(); }

private:
    const Time& time;
    std::vector<std::pair<int, std::function<void()>>> waiting;
};

} // namespace Quillaby::Platform::Commerce
