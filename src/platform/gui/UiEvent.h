#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Quillaby::Platform::Gui
{

// A list of listeners run in the order they were added. A listener may add or
// remove listeners while it runs; the change applies from the next Invoke.
template <class... Args> class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for RemoveListener.
    int AddListener(Listener listener)
    {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveListener(int id)
    {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return int(listeners.size()); }

    void Invoke(Args... args) const
    {
        auto running = listeners;
        for (const auto& [id, listener] : running)
            listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

} // namespace Quillaby::Platform::Gui
