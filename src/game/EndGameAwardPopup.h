#pragma once

#include "ui/Popup.h"

namespace Quillaby
{

// Announces the end-game award; it closes itself 1.5 s after its first frame.
class EndGameAwardPopup : public Popup
{
public:
    static constexpr const char* Name = "EndGameAwardPopup";
    static constexpr float LifeSeconds = 1.5f;

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;
};

} // namespace Quillaby
