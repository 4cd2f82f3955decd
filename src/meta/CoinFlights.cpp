/*
 * Sends hidden coin pictures from a UI object to the coin counter. Fly only remembers the source;
 * Update waits for the shop to be on top, then Launch maps both ends into this object's local
 * space and starts a tween for each picture. A second Fly before the launch replaces the first.
 */
#include "meta/CoinFlights.h"

#include "meta/BuyCoinsWidget.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "ui/Popup.h"

#include <algorithm>

namespace Quillaby
{

namespace
{

// The nearest canvas, looking at the object itself first and then up its parents; null when there
// is none.
const Platform::Gui::Canvas* CanvasOf(const Platform::GameObject& object)
{
    for (const Platform::GameObject* at = &object; at; at = at->Parent())
        if (const auto* canvas = at->GetComponent<Platform::Gui::Canvas>())
            return canvas;
    return nullptr;
}

} // namespace

// Both canvases cover the window from the same corner: a point moves from
// one to the other by the ratio of their scales.
bool CoinFlights::LocalOf(const Platform::GameObject& object, Platform::Vector2& local) const
{
    const auto* rect = object.GetComponent<Platform::Gui::RectTransform>();
    const auto* own = GetComponent<Platform::Gui::RectTransform>();
    const auto* from = CanvasOf(object);
    const auto* to = CanvasOf(GetGameObject());
    // The scale test protects the division below. On failure `local` is left as it was.
    if (!rect || !own || !from || !to || to->ScaleFactor() <= 0.0f)
        return false;
    // The pivot is subtracted because children are placed relative to it. A middle of (100, 50) on
    // a canvas of scale 2 lands at (200, 100) on one of scale 1, and with a pivot at (20, 10)
    // becomes (180, 90).
    const Platform::Vector2 middle = rect->DrawnRect().PointAt({0.5f, 0.5f});
    local = middle * (from->ScaleFactor() / to->ScaleFactor()) - own->PivotPoint();
    return true;
}

bool CoinFlights::Target(Platform::Vector2& local) const
{
    const auto* counter = GetScene().FindObjectOfType<BuyCoinsWidget>();
    return counter && LocalOf(counter->GetGameObject(), local);
}

void CoinFlights::Fly(const Platform::GameObject& from)
{
    waiting = &from;
}

void CoinFlights::Update(float)
{
    if (!waiting || (Shop && !Shop->IsOnTop()))
        return;
    const Platform::GameObject& from = *waiting;
    // Cleared before the launch, so a request is used up even when Launch returns early.
    waiting = nullptr;
    Launch(from);
}

void CoinFlights::Launch(const Platform::GameObject& from)
{
    Platform::Vector2 start;
    Platform::Vector2 end;
    if (Platform::Anim::IsMotionReduced(GetServices()) || !LocalOf(from, start) || !Target(end))
        return;
    auto& tweener = GetServices().Get<Platform::Tweener>();
    float delay = 0.0f;
    for (Platform::Gui::Image* coin : Coins)
    {
        Platform::GameObject& object = coin->GetGameObject();
        // Ends a flight left from an earlier launch, whose completion would otherwise hide the
        // picture during the new one.
        tweener.Kill(object);
        object.SetActive(true);
        object.GetTransform().LocalPosition = {start.X, start.Y, 0.0f};
        tweener.MoveLocal(object, {end.X, end.Y, 0.0f}, FlightSeconds)
            .SetDelay(delay)
            .SetEase(Platform::Ease::InOutCubic)
            .OnComplete([&object] { object.SetActive(false); });
        // All pictures appear at the start at once and leave in turn: with three, the last leaves
        // after 0.14 seconds and lands at 0.74.
        delay += StaggerSeconds;
    }
}

int CoinFlights::InFlight() const
{
    return int(std::count_if(Coins.begin(), Coins.end(),
                             [](const Platform::Gui::Image* coin)
                             { return coin->GetGameObject().ActiveInHierarchy(); }));
}

} // namespace Quillaby
