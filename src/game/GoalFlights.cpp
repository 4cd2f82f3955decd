/*
 * Moves a fixed pool of images along curved paths from board positions to goal icons. Launch picks
 * a free slot, Fly starts its tween, Place sets the image's position and size for each progress
 * value, and Land frees the slot and tells the widget. A slot's Widget pointer is its state: null
 * means free, set means in the air. Each launch reported to a widget is matched by a landing,
 * except after CancelAll, which makes no landing call.
 */
#include "game/GoalFlights.h"

#include "game/GoalWidget.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace Quillaby
{

using Platform::Vector2;
using Platform::Gui::RectTransform;

namespace
{

// How far the arc's middle leaves the straight way, as a share of its length.
constexpr float ArcShare = 0.25f;

Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return a + (b - a) * t;
}

Vector2 IconCentre(const GoalWidget& widget)
{
    const auto* icon = widget.IconImage();
    const auto* rect = icon ? icon->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Rect().PointAt({0.5f, 0.5f}) : Vector2{};
}

float IconSize(const GoalWidget& widget)
{
    const auto* icon = widget.IconImage();
    const auto* rect = icon ? icon->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Rect().Size.X : GoalFlights::StartSize;
}

} // namespace

// Replaces the whole pool, so it belongs before the first launch: a running tween keeps a pointer
// into this vector.
void GoalFlights::SetImages(const std::vector<Platform::Gui::Image*>& images)
{
    flights.clear();
    for (Platform::Gui::Image* image : images)
    {
        image->GetGameObject().SetActive(false);
        flights.push_back({.Image = image, .Widget = nullptr, .From = {}, .Bend = 1.0f});
    }
}

void GoalFlights::Awake()
{
    if (const auto* parent = GetGameObject().Parent())
        canvas = parent->GetComponent<Platform::Gui::Canvas>();
}

void GoalFlights::Update(float)
{
    // Restarts the stagger, so the first picture launched after this update leaves without delay.
    launchedThisFrame = 0;
}

void GoalFlights::Launch(GoalWidget& widget, Platform::Vector3 from)
{
    auto* tweener = GetServices().Find<Platform::Tweener>();
    // Where nothing is shown (the bots, the scenario tool) the panel counts
    // with the rules at once, as the flights only ever delay its number.
    const auto* renderer = GetServices().Find<Platform::Render::Renderer>();
    if (!tweener || !renderer || !renderer->IsDisplayed())
        return;
    // No more pictures than the shown amount has left to take.
    if (widget.ShownAmount() <= widget.Flying())
        return;
    const auto free = std::find_if(flights.begin(), flights.end(),
                                   [](const Flight& flight) { return !flight.Widget; });
    if (free != flights.end())
        Fly(*tweener, *free, widget, CanvasPoint(from));
}

void GoalFlights::Fly(Platform::Tweener& tweener, Flight& flight, GoalWidget& widget, Vector2 from)
{
    flight.Widget = &widget;
    flight.From = from;
    // Successive launches bend to opposite sides, so pictures from nearby pieces spread out
    // instead of sharing one path.
    flight.Bend = launchedEver++ % 2 == 0 ? 1.0f : -1.0f;
    widget.OnFlightLaunched();
    Platform::GameObject& object = flight.Image->GetGameObject();
    flight.Image->Sprite = widget.IconImage() ? widget.IconImage()->Sprite : nullptr;
    // Invisible until the tween's first step, so a picture waiting out its stagger delay does not
    // sit on the board.
    flight.Image->Opacity = 0.0f;
    object.SetActive(true);
    Place(flight, 0.0f);
    // The fourth picture of a frame waits 3 * 0.035 = 0.105 s; the tenth would wait 0.315 s and is
    // held to 0.3 s.
    const float delay = std::min(float(launchedThisFrame++) * StaggerSeconds, LongestStagger);
    Flight* flying = &flight;
    tweener
        .To(
            object, [] { return 0.0f; },
            [this, flying](float progress)
            {
                flying->Image->Opacity = 1.0f;
                Place(*flying, progress);
            },
            1.0f, FlightSeconds)
        .SetDelay(delay)
        .SetEase(Platform::Ease::InOutSine)
        .OnComplete([this, flying] { Land(*flying); });
}

void GoalFlights::Place(const Flight& flight, float progress) const
{
    auto* rect = flight.Image->GetComponent<RectTransform>();
    if (!rect || !flight.Widget)
        return;
    // The icon's place is read again at each step, so the path still ends on the icon if the
    // layout moves it during the flight.
    const Vector2 to = IconCentre(*flight.Widget);
    const Vector2 way = to - flight.From;
    // The offset is the way turned by 90 degrees. From (0, 0) to (100, 0) with Bend 1 the middle
    // is (50, 25), and the curve at progress 0.5 passes through (50, 12.5), half that height.
    const Vector2 middle =
        Lerp(flight.From, to, 0.5f) + Vector2{-way.Y, way.X} * (ArcShare * flight.Bend);
    // A quadratic curve through the bent middle.
    const Vector2 point =
        Lerp(Lerp(flight.From, middle, progress), Lerp(middle, to, progress), progress);
    // For an icon 100 units wide the picture shrinks from 120 to 70 and is 95 at progress 0.5.
    const float size = std::lerp(StartSize, IconSize(*flight.Widget) * EndShare, progress);
    rect->Layout.AnchoredPosition = point;
    rect->Layout.SizeDelta = {size, size};
}

void GoalFlights::Land(Flight& flight)
{
    GoalWidget* widget = flight.Widget;
    // Freed before the widget is told, so the slot no longer counts as in flight during that call.
    flight.Widget = nullptr;
    flight.Image->GetGameObject().SetActive(false);
    if (widget)
        widget->OnFlightLanded();
}

// Flights exist only where a Tweener flies them.
void GoalFlights::LandAll()
{
    auto* tweener = GetServices().Find<Platform::Tweener>();
    for (Flight& flight : flights)
        if (flight.Widget && tweener->Kill(flight.Image->GetGameObject(), true) == 0)
            Land(flight);
}

// The widgets keep their raised flying counts, so they must be initialized again afterwards or
// their amounts stay held back.
void GoalFlights::CancelAll()
{
    auto* tweener = GetServices().Find<Platform::Tweener>();
    for (Flight& flight : flights)
    {
        if (flight.Widget)
            tweener->Kill(flight.Image->GetGameObject());
        flight.Widget = nullptr;
        flight.Image->GetGameObject().SetActive(false);
    }
}

int GoalFlights::InFlight() const
{
    return int(std::count_if(flights.begin(), flights.end(),
                             [](const Flight& flight) { return flight.Widget != nullptr; }));
}

Vector2 GoalFlights::CanvasPoint(Platform::Vector3 world) const
{
    const auto* camera = Platform::Render::Camera::Main(GetServices());
    if (!camera || !canvas)
        return {};
    const Vector2 screen = camera->WorldToScreen(world);
    const float scale = canvas->ScaleFactor();
    // Screen Y is flipped to count from the bottom edge, then scaled to canvas units: at height
    // 1920 and scale 2, screen (400, 1500) becomes (200, 210).
    return {screen.X / scale, (float(camera->ScreenSize().Height) - screen.Y) / scale};
}

} // namespace Quillaby
