#pragma once

#include "platform/input/InputEvent.h"

#include <vector>

namespace Quillaby::Platform::Input
{

// Every input source (the SDL window loop, a scripted source) pushes here; the
// frame latch drains it once per frame, so events between frames keep their
// order and none is lost.
class InputQueue
{
public:
    InputQueue() { events.reserve(64); }

    void Push(const InputEvent& event) { events.push_back(event); }
    bool Empty() const { return events.empty(); }
    const std::vector<InputEvent>& Events() const { return events; }
    void Clear() { events.clear(); }
    // Drops every event after the first `count`.
    void KeepFirst(std::size_t count)
    {
        if (count < events.size())
            events.resize(count);
    }

private:
    std::vector<InputEvent> events;
};

} // namespace Quillaby::Platform::Input
