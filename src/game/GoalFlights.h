#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

#include <vector>

namespace Quillaby::Platform
{
class Tweener;
}

namespace Quillaby::Platform::Gui
{
class Canvas;
class Image;
} // namespace Quillaby::Platform::Gui

namespace Quillaby
{

class GoalWidget;

// The pictures of counted pieces that fly from the board to the icon of their
// goal, on the goals' canvas (the object's parent), launched by the goals row. Pictures
// come from a fixed set of images; a piece cleared while every one is in the
// air goes uncounted here and its goal shows it once the others have landed.
// Only the picture travels: the goals count by the rules, at their time.
class GoalFlights : public Platform::Behaviour
{
public:
    static constexpr float FlightSeconds = 0.45f;
    // Between the pictures of one clear, so they arrive one by one...
    static constexpr float StaggerSeconds = 0.035f;
    // ...yet all within this of the first.
    static constexpr float LongestStagger = 0.3f;
    // The picture's size at the start, in canvas units, and at the end as a
    // share of the icon's.
    static constexpr float StartSize = 120.0f;
    static constexpr float EndShare = 0.7f;

    // The pictures, children of the canvas pinned at its lower left corner.
    void SetImages(const std::vector<Platform::Gui::Image*>& images);

    // A counted piece that stood at `from` (world units): its picture flies
    // to `widget`'s icon, unless nothing is drawn, every picture is in the air
    // or the shown amount has no more to take.
    void Launch(GoalWidget& widget, Platform::Vector3 from);
    // Every picture in the air arrives now (a verdict's popup opens over them).
    void LandAll();
    // Every picture goes without arriving (a restart resets the goals).
    void CancelAll();
    int InFlight() const;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    struct Flight
    {
        Platform::Gui::Image* Image = nullptr;
        GoalWidget* Widget = nullptr;
        Platform::Vector2 From;
        // Which side of the straight way the arc bends to.
        float Bend = 1.0f;
    };

    void Fly(Platform::Tweener& tweener, Flight& flight, GoalWidget& widget,
             Platform::Vector2 from);
    void Place(const Flight& flight, float progress) const;
    void Land(Flight& flight);
    Platform::Vector2 CanvasPoint(Platform::Vector3 world) const;

    Platform::Gui::Canvas* canvas = nullptr;
    std::vector<Flight> flights;
    int launchedThisFrame = 0;
    int launchedEver = 0;
};

} // namespace Quillaby
