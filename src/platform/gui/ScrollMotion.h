#pragma once

namespace Quillaby::Platform::Gui
{

// The vertical motion of a scroll view's content, in canvas units. Offset 0
// shows the top of the content; MaxOffset() shows its bottom. Dragging past an
// end stretches like a rubber band (Elastic) or stops (clamped); a released
// drag keeps its speed and slows down (Inertia).
class ScrollMotion
{
public:
    bool Elastic = true;
    bool Inertia = true;
    float ElasticitySeconds = 0.1f;
    // Fraction of the speed left after one second of coasting.
    float DecelerationRate = 0.135f;
    float WheelStep = 120;

    void SetExtent(float viewportHeight, float contentHeight);
    float Offset() const { return offset; }
    float Velocity() const { return velocity; }
    float MaxOffset() const;
    bool IsDragging() const { return dragging; }
    bool IsMoving() const;

    void BeginDrag();
    // pointerRise: how far the pointer moved up since BeginDrag (content follows it).
    void DragTo(float pointerRise);
    void EndDrag();
    // Positive wheel scrolls towards the top.
    void Wheel(float wheelSteps);
    // 1 shows the top, 0 the bottom.
    void SetNormalizedPosition(float normalized);
    float NormalizedPosition() const;
    void SetOffset(float value);

    void Step(float deltaTime);

private:
    float Overflow(float position) const;
    float Clamped(float position) const;
    void Settle(float deltaTime);

    float viewport = 0;
    float content = 0;
    float offset = 0;
    float velocity = 0;
    float dragStart = 0;
    float previousOffset = 0;
    bool dragging = false;
};

} // namespace Quillaby::Platform::Gui
