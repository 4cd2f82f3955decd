/*
 * Moves a scroll offset by drag, wheel, coasting and spring. DragTo places the offset directly
 * while Step measures its speed; after EndDrag, Step hands that speed to Settle, which coasts or
 * pulls back to an end. SetExtent must supply the sizes first, as the range 0 to MaxOffset() comes
 * from them.
 */
#include "platform/gui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform::Gui
{
namespace
{

constexpr float StopSpeed = 1.0f;

// Resistance grows with the stretch, so content never goes further than one viewport out.
float RubberBand(float overflow, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // A pull of 100 in a viewport of 400 gives (1 - 1 / 1.1375) * 400, about 48.
    float stretched = (1 - 1 / (std::abs(overflow) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(stretched, overflow);
}

// Critically damped spring towards target; updates velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    float omega = 2 / std::max(0.0001f, smoothTime);
    float x = omega * deltaTime;
    // Approximates exp(-x), which keeps the spring stable on long frames. With smoothTime 0.1 and
    // a 0.016 s frame, x is 0.32 and decay about 0.726.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

} // namespace

void ScrollMotion::SetExtent(float viewportHeight, float contentHeight)
{
    viewport = std::max(0.0f, viewportHeight);
    content = std::max(0.0f, contentHeight);
    if (!Elastic)
        offset = Clamped(offset);
}

float ScrollMotion::MaxOffset() const
{
    return std::max(0.0f, content - viewport);
}

bool ScrollMotion::IsMoving() const
{
    return dragging || velocity != 0 || Overflow(offset) != 0;
}

// Signed distance outside the range: negative above the top, positive below the bottom, 0 inside.
float ScrollMotion::Overflow(float position) const
{
    if (position < 0)
        return position;
    if (position > MaxOffset())
        return position - MaxOffset();
    return 0;
}

float ScrollMotion::Clamped(float position) const
{
    return std::clamp(position, 0.0f, MaxOffset());
}

void ScrollMotion::BeginDrag()
{
    dragging = true;
    dragStart = offset;
    previousOffset = offset;
    velocity = 0;
}

void ScrollMotion::DragTo(float pointerRise)
{
    // Counted from the drag's start, not the last offset, so moving the finger back undoes the
    // stretch exactly.
    float wanted = dragStart + pointerRise;
    float overflow = Overflow(wanted);
    if (overflow == 0)
        offset = wanted;
    else if (Elastic)
        offset = wanted - overflow + RubberBand(overflow, viewport);
    else
        offset = Clamped(wanted);
}

void ScrollMotion::EndDrag()
{
    dragging = false;
    if (!Inertia)
        velocity = 0;
}

void ScrollMotion::Wheel(float wheelSteps)
{
    // The wheel stops at the ends even when Elastic is set.
    offset = Clamped(offset - wheelSteps * WheelStep);
    velocity = 0;
}

void ScrollMotion::SetNormalizedPosition(float normalized)
{
    // With MaxOffset() 600, a normalized value of 0.25 gives offset 450.
    SetOffset((1 - std::clamp(normalized, 0.0f, 1.0f)) * MaxOffset());
}

float ScrollMotion::NormalizedPosition() const
{
    return MaxOffset() <= 0 ? 1 : 1 - Clamped(offset) / MaxOffset();
}

void ScrollMotion::SetOffset(float value)
{
    offset = Elastic ? value : Clamped(value);
    velocity = 0;
    // Keeps Step from measuring this jump as drag speed.
    previousOffset = offset;
}

void ScrollMotion::Step(float deltaTime)
{
    if (deltaTime <= 0)
        return;
    if (dragging)
    {
        float measured = (offset - previousOffset) / deltaTime;
        // Smooths the speed so that one uneven frame does not decide the fling. The weight is
        // capped at 1, reached at 0.1 s, so long frames cannot overshoot.
        velocity += (measured - velocity) * std::min(1.0f, deltaTime * 10);
    }
    else
    {
        Settle(deltaTime);
    }
    previousOffset = offset;
}

void ScrollMotion::Settle(float deltaTime)
{
    float overflow = Overflow(offset);
    if (overflow != 0 && Elastic)
    {
        float target = offset - overflow;
        // The velocity carries over from coasting, so a fling runs past the end before it turns
        // back.
        offset = SmoothDamp(offset, target, velocity, ElasticitySeconds, deltaTime);
        if (std::abs(offset - target) < 0.5f && std::abs(velocity) < StopSpeed)
        {
            offset = target;
            velocity = 0;
        }
        return;
    }
    if (overflow != 0)
    {
        offset = Clamped(offset);
        velocity = 0;
        return;
    }
    // The power makes slowing independent of frame rate: at 0.135, a speed of 1000 is 135 after
    // one second however it is divided.
    velocity *= std::pow(DecelerationRate, deltaTime);
    if (std::abs(velocity) < StopSpeed)
        velocity = 0;
    offset += velocity * deltaTime;
    if (!Elastic && Overflow(offset) != 0)
    {
        offset = Clamped(offset);
        velocity = 0;
    }
}

} // namespace Quillaby::Platform::Gui
