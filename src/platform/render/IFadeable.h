#pragma once

namespace Quillaby::Platform::Render
{

// Something whose drawn opacity (0 to 1) can be animated: sprite renderers,
// UI graphics, canvas groups. The animator fades every one on its object.
class IFadeable
{
public:
    virtual float GetOpacity() const = 0;
    virtual void SetOpacity(float value) = 0;

protected:
    ~IFadeable() = default;
};

} // namespace Quillaby::Platform::Render
