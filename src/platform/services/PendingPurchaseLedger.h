#pragma once

#include "platform/services/StorePurchase.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform::Commerce
{

// The test store's record of paid purchases the game has not acknowledged yet,
// as a real store keeps on its server. It is a file of its own, apart from the
// player's progress store, so that nothing the game writes or rolls back there
// can touch it. Each change replaces the file whole (written, flushed, renamed),
// so a kill leaves the old list or the new one. Without a file it lives in memory.
class PendingPurchaseLedger
{
public:
    PendingPurchaseLedger() = default;
    // Reads the file when it exists; unreadable lines are reported and dropped.
    explicit PendingPurchaseLedger(std::filesystem::path file);

    const std::vector<StorePurchase>& Purchases() const { return purchases; }
    // False when the change did not reach the file (reported on stderr).
    bool Add(const StorePurchase& purchase);
    bool Remove(std::string_view transactionId);

private:
    bool Save() const;

    std::filesystem::path file;
    std::vector<StorePurchase> purchases;
};

} // namespace Quillaby::Platform::Commerce
