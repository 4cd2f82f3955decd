#pragma once

namespace Quillaby
{

// Everything that returns to its start state when a level is replayed
// without leaving the game scene.
class IRestartable
{
public:
    virtual ~IRestartable() = default;
    virtual void OnGameRestarted() = 0;
};

} // namespace Quillaby
