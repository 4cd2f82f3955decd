#pragma once

namespace Quillaby
{

// The player's input as the board's own pieces see it: a collectible that
// reaches the bottom locks it, and asks for a fall of its own only when no
// booster blast is about to start one.
class IBoardInput
{
public:
    virtual ~IBoardInput() = default;
    virtual void LockInput() = 0;
    virtual bool IsBoosterExploding() const = 0;
};

} // namespace Quillaby
