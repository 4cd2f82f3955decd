#pragma once

namespace Quillaby::Platform::Gui
{

// A behaviour that takes mouse-wheel turns over it; positive turns scroll towards the top.
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float wheelSteps) = 0;
};

} // namespace Quillaby::Platform::Gui
