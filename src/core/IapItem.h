#pragma once

#include "core/CoinIcon.h"

#include <cstdint>
#include <string>

namespace Quillaby
{

// One coin pack of the store.
struct IapItem
{
    std::string StoreId;
    std::int32_t NumCoins = 0;
    // A percentage shown on the entry; 0 or less shows none.
    std::int32_t Discount = 0;
    bool MostPopular = false;
    bool BestValue = false;
    Quillaby::CoinIcon CoinIcon = Quillaby::CoinIcon::VerySmall;

    friend bool operator==(const IapItem&, const IapItem&) = default;
};

} // namespace Quillaby
