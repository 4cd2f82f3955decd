#pragma once

#include "ui/Popup.h"

namespace Quillaby
{

// The coin shop. For now it shows no packs: a title and its close button.
class BuyCoinsPopup : public Popup
{
public:
    static constexpr const char* Name = "BuyCoinsPopup";

    const char* ClassName() const override { return Name; }
};

} // namespace Quillaby
