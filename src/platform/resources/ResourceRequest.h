#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Quillaby::Platform
{

class Resources;

// A resource load started by Resources::LoadAsync. It is polled once per frame:
// IsDone() turns true at the Resources::Poll() after the request was made, never
// at once. Copies share one request.
template <class T> class ResourceRequest
{
public:
    ResourceRequest() : state(std::make_shared<State>()) {}

    bool IsDone() const { return state->Done; }

    // Empty until the request is done, and after that when the name was unknown.
    const std::optional<T>& Result() const { return state->Value; }

private:
    friend class Resources;

    void Complete(std::optional<T> value) const
    {
        state->Value = std::move(value);
        state->Done = true;
    }

    struct State
    {
        bool Done = false;
        std::optional<T> Value;
    };

    std::shared_ptr<State> state;
};

} // namespace Quillaby::Platform
