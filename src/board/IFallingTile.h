#pragma once

namespace Quillaby
{

// A tile behaviour that wants to know when its object has landed after a fall.
class IFallingTile
{
public:
    virtual ~IFallingTile() = default;
    virtual void OnTileFell() = 0;
};

} // namespace Quillaby
