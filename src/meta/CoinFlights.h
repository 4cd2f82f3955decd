#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"

#include <vector>

namespace Quillaby::Platform::Gui
{
class Image;
}

namespace Quillaby
{

// Bought coins fly from the pack bought to the screen's coin counter, a few
// pictures one after another over the shop (this object, on its canvas).
// Only the pictures travel: the balance is stored and counting already.
// Calmer motion leaves the flight out, the counter's count tells it.
class CoinFlights : public Platform::Behaviour
{
public:
    static constexpr float FlightSeconds = 0.6f;
    static constexpr float StaggerSeconds = 0.07f;

    // Set by the template: hidden pictures, children of this object.
    std::vector<Platform::Gui::Image*> Coins;

    // From the middle of `from`, a UI object on the shop; nothing without a
    // coin counter in the scene.
    void Fly(const Platform::GameObject& from);
    int InFlight() const;
    // Where the pictures land, in this object's local units; none without a counter.
    bool Target(Platform::Vector2& local) const;

private:
    // The middle of a UI object, as a local position of a child of this object.
    bool LocalOf(const Platform::GameObject& object, Platform::Vector2& local) const;
};

} // namespace Quillaby
