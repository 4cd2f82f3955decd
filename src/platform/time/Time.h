#pragma once

namespace Quillaby::Platform
{

// The frame clock. The engine advances it once at the start of every frame
// with the frame's step, so game time is whatever the caller feeds in: real
// time in the window loop, fixed steps in tests and tools.
class Time
{
public:
    static constexpr float FixedStep = 1.0f / 60.0f;

    float DeltaTime() const { return deltaTime; }
    double TimeSinceStart() const { return timeSinceStart; }
    // Frames begun so far; the first frame is 1.
    int FrameCount() const { return frameCount; }

    void BeginFrame(float step)
    {
        deltaTime = step;
        timeSinceStart += step;
        ++frameCount;
    }

private:
    float deltaTime = 0.0f;
    double timeSinceStart = 0.0;
    int frameCount = 0;
};

} // namespace Quillaby::Platform
