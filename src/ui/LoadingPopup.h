#pragma once

#include "ui/Popup.h"

namespace Quillaby
{

// Shown while something the player waits for runs; nothing beyond a popup.
class LoadingPopup : public Popup
{
public:
    static constexpr const char* Name = "LoadingPopup";

    const char* ClassName() const override { return Name; }
};

} // namespace Quillaby
