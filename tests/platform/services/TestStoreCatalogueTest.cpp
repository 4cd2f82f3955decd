/*
 * Checks that reading a product catalogue keeps the good entries in order and reports one problem
 * for each thing it cannot use, instead of giving up on the whole document.
 */
#include "platform/services/TestStoreCatalogue.h"

#include "platform/resources/JsonParseResult.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Commerce
{
namespace
{

TEST(TestStoreCatalogueTest, ReadsTheProductsAndNamesEveryEntryItSkips)
{
    const auto parsed = JsonValue::Parse(R"({"Products": [
        {"Id": "coins_500", "Title": "500 Coins", "Price": "$0.99"},
        {"Id": "two words", "Title": "Bad", "Price": "$1"},
        {"Id": "coins_x", "Price": "$1"},
        {"Id": "coins_y", "Title": "", "Price": "$1"},
        7,
        {"Id": "coins_1200", "Title": "1,200 Coins", "Price": "1,99 \u20ac"}
    ]})");
    ASSERT_TRUE(parsed.Value) << parsed.Error;
    std::vector<std::string> problems;
    const auto products = TestStoreCatalogue::Read(*parsed.Value, problems);

    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].Id, "coins_500");
    // The JSON escape for the euro sign arrives as its three UTF-8 bytes.
    EXPECT_EQ(products[1].LocalizedPriceString, "1,99 \xe2\x82\xac");
    // The four are an Id with a space, a missing Title, an empty Title and a bare number.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("Products[1]"), std::string::npos) << problems[0];
}

TEST(TestStoreCatalogueTest, ADocumentWithoutAProductListGivesNone)
{
    std::vector<std::string> problems;
    for (const char* text : {"[]", R"({"Products": {}})", "{}"})
    {
        const auto parsed = JsonValue::Parse(text);
        ASSERT_TRUE(parsed.Value);
        EXPECT_TRUE(TestStoreCatalogue::Read(*parsed.Value, problems).empty()) << text;
    }
    // The list is shared by all three passes, so each document adds one problem.
    EXPECT_EQ(problems.size(), 3u);
}

} // namespace
} // namespace Quillaby::Platform::Commerce
