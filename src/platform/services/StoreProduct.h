#pragma once

#include <string>

namespace Quillaby::Platform::Commerce
{

// A consumable product as the store presents it, in the player's language.
struct StoreProduct
{
    std::string Id;
    std::string LocalizedTitle;
    std::string LocalizedPriceString;
};

} // namespace Quillaby::Platform::Commerce
