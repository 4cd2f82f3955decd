#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Quillaby
{

// Ends one subscription when reset or destroyed, so a widget that holds it as
// a member unsubscribes with its own destruction; harmless once the list it
// came from is gone (scene teardown frees objects in no order a widget knows).
class Subscription
{
public:
    using Remove = void (*)(void* list, std::uint64_t id);

    Subscription() = default;
    Subscription(std::weak_ptr<void> list, Remove remove, std::uint64_t id)
        : list(std::move(list)), remove(remove), id(id)
    {
    }
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            list = std::move(other.list);
            remove = other.remove;
            id = other.id;
            other.list.reset();
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset()
    {
        if (const auto alive = list.lock())
            remove(alive.get(), id);
        list.reset();
    }

private:
    std::weak_ptr<void> list;
    Remove remove = nullptr;
    std::uint64_t id = 0;
};

// Subscribers called in the order they subscribed; one subscribed twice is
// called twice. A subscriber may subscribe or unsubscribe others (or itself)
// while the list is being called: one removed then is not called, one added
// then waits for the next call.
template <class Subscriber> class SubscriberList
{
public:
    SubscriberList() = default;
    // A copy would share the subscribers with the original.
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    [[nodiscard]] Subscription Subscribe(Subscriber subscriber)
    {
        state->entries.push_back({++state->lastId, std::move(subscriber)});
        return Subscription(state, &Remove, state->lastId);
    }

    bool Empty() const { return state->entries.empty(); }

    // Calls call(subscriber) for each subscriber.
    template <class Call> void ForEach(Call call) const
    {
        const std::uint64_t newest = state->lastId;
        for (std::uint64_t done = 0; const Entry* entry = After(done, newest);)
        {
            done = entry->id;
            // A copy: the subscriber may unsubscribe itself and free its entry.
            const Subscriber subscriber = entry->subscriber;
            call(subscriber);
        }
    }

private:
    struct Entry
    {
        std::uint64_t id;
        Subscriber subscriber;
    };
    struct State
    {
        // In id order, since ids only grow.
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
    };

    static void Remove(void* list, std::uint64_t id)
    {
        std::erase_if(static_cast<State*>(list)->entries,
                      [id](const Entry& entry) { return entry.id == id; });
    }

    const Entry* After(std::uint64_t id, std::uint64_t newest) const
    {
        const auto& entries = state->entries;
        const auto found = std::upper_bound(entries.begin(), entries.end(), id,
                                            [](std::uint64_t value, const Entry& entry)
                                            { return value < entry.id; });
        return found == entries.end() || found->id > newest ? nullptr : &*found;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Quillaby
