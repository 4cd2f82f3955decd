#include "core/events/EventTypes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Quillaby
{

// An event type left out of the table would be neither dropped by a restart
// nor known to survive it: the old play's request would reach the new board.
TEST(EventTypes, EveryEventHeaderHasOneRowSayingWhatARestartDoesWithIt)
{
    std::set<std::string> headers;
    const std::filesystem::path folder =
        std::filesystem::path(QUILLABY_SOURCE_DIR) / "src/core/events";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() == ".h" && entry.path().stem() != "EventTypes")
            headers.insert(entry.path().stem().string());
    }
    ASSERT_FALSE(headers.empty());

    std::multiset<std::string> rows;
    ForEachEventType([&rows](const auto& row) { rows.insert(std::string(row.Name)); });
    for (const std::string& header : headers)
        EXPECT_EQ(rows.count(header), 1u) << header << " needs exactly one row";
    for (const std::string& row : rows)
        EXPECT_TRUE(headers.contains(row)) << row << " has no header of its name";
}

} // namespace Quillaby
