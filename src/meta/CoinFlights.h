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

class Popup;

// Bought coins fly from the pack bought to the screen's coin counter, a few
// pictures one after another over the shop (this object, on its canvas),
// once the shop is the top popup again (the store's "You purchased" alert
// closed), so that the player sees them go. Only the pictures travel: the
// balance is stored and counted already. Calmer motion leaves the flight
// out, the counter's count tells it.
class CoinFlights : public Platform::Behaviour
{
public:
    static constexpr float FlightSeconds = 0.6f;
    static constexpr float StaggerSeconds = 0.07f;

    // Set by the template: hidden pictures, children of this object, and
    // the popup they fly over.
    std::vector<Platform::Gui::Image*> Coins;
    const Popup* Shop = nullptr;

    // From the middle of `from`, a UI object on the shop that lives as long
    // as it, from the next frame on which the shop is on top and no popup
    // is on its way; nothing without a coin counter in the scene.
    void Fly(const Platform::GameObject& from);
    int InFlight() const;
    // Where the pictures land, in this object's local units; none without a counter.
    bool Target(Platform::Vector2& local) const;

protected:
    void Update(float deltaTime) override;

private:
    void Launch(const Platform::GameObject& from);
    // The middle of a UI object, as a local position of a child of this object.
    bool LocalOf(const Platform::GameObject& object, Platform::Vector2& local) const;

    const Platform::GameObject* waiting = nullptr;
};

} // namespace Quillaby
