#pragma once

#include "game/EndGamePopup.h"

namespace Quillaby
{

// The level lost: the score and a cross on each goal not met. Its PlaySound
// (when it has one) plays "Rain" while it is open; the rain stops when it goes.
class LosePopup : public EndGamePopup
{
public:
    static constexpr const char* Name = "LosePopup";
    static constexpr const char* RainSound = "Rain";

    const char* ClassName() const override { return Name; }

protected:
    void OnDestroy() override;
};

} // namespace Quillaby
