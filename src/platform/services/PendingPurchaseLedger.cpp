/*
 * Keeps the unacknowledged purchases in a list and mirrors that list to a small text file. The
 * constructor fills the list from the file; from then on Add and Remove change the list first and
 * have Save write all of it out again, returning Save's result.
 */
#include "platform/services/PendingPurchaseLedger.h"

#include "platform/util/PersistWrites.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Quillaby::Platform::Commerce
{

namespace
{

// One purchase per line: the transaction, a space, the product.
bool ParseLine(const std::string& line, StorePurchase& purchase)
{
    // "t1 coins" gives transaction "t1" and product "coins"; a missing, leading, trailing or
    // second space refuses the line. StorePurchase holds the product first, so the two halves swap
    // places below.
    const auto space = line.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 == line.size() ||
        line.find(' ', space + 1) != std::string::npos)
    {
        return false;
    }
    purchase = {line.substr(space + 1), line.substr(0, space)};
    return true;
}

// Add accepts only names that ParseLine can split again; a space or line break inside one would
// spoil the saved line for the next start.
bool IsWord(std::string_view text)
{
    return !text.empty() && std::none_of(text.begin(), text.end(),
                                         [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
}

bool SyncPath(const std::filesystem::path& path, int flags)
{
    const int descriptor = ::open(path.c_str(), flags);
    if (descriptor < 0)
    {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

PendingPurchaseLedger::PendingPurchaseLedger(std::filesystem::path file) : file(std::move(file))
{
    // The parameter has been moved from, so the member must be named. A missing file ends the loop
    // at once and leaves the list empty.
    std::ifstream input(this->file);
    std::string line;
    while (std::getline(input, line))
    {
        StorePurchase purchase;
        if (ParseLine(line, purchase))
        {
            purchases.push_back(purchase);
        }
        else
        {
            std::fprintf(stderr, "Test store: dropped the unreadable line \"%s\" of %s\n",
                         line.c_str(), this->file.c_str());
        }
    }
}

bool PendingPurchaseLedger::Add(const StorePurchase& purchase)
{
    if (!IsWord(purchase.ProductId) || !IsWord(purchase.TransactionId))
    {
        std::fprintf(stderr, "Test store: refused to record a purchase with a blank name\n");
        return false;
    }
    purchases.push_back(purchase);
    return Save();
}

bool PendingPurchaseLedger::Remove(std::string_view transactionId)
{
    const auto removed = std::erase_if(purchases, [&](const StorePurchase& p)
                                       { return p.TransactionId == transactionId; });
    // An unknown transaction changes nothing, so nothing is written and the answer is true.
    return removed == 0 || Save();
}

bool PendingPurchaseLedger::Save() const
{
    if (file.empty())
    {
        return true;
    }
    std::ostringstream text;
    for (const auto& purchase : purchases)
    {
        text << purchase.TransactionId << ' ' << purchase.ProductId << '\n';
    }
    // Placed beside the real file because a rename cannot cross file systems.
    auto temporary = file;
    temporary += ".new";
    {
        std::ofstream output(temporary, std::ios::trunc);
        output << text.str();
        if (!output.flush())
        {
            std::fprintf(stderr, "Test store: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    // The order matters: the contents reach the disk before the rename gives them the real name,
    // and the directory is synced last so that the rename itself lasts. A bare file name has no
    // parent path, hence the ".".
    const bool saved =
        SyncPath(temporary, O_RDONLY) &&
        (std::filesystem::rename(temporary, file, error), !error) &&
        SyncPath(file.parent_path().empty() ? "." : file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!saved)
    {
        std::fprintf(stderr, "Test store: cannot save %s\n", file.c_str());
        return false;
    }
    PersistWrites();
    return true;
}

} // namespace Quillaby::Platform::Commerce
