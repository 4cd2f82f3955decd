/*
 * Checks the JSON reader: member order, paths, typed getters and the errors for bad text. Parse
 * gives either a value or an error text, and the tests look at both sides. A value of the wrong
 * kind is answered with an empty result, so a caller can ask first and report the path afterwards.
 */
#include "platform/resources/JsonParseResult.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

// Uses EXPECT because ASSERT needs a function that returns void. After a failed parse the test
// goes on with a null value, so its later lookups must allow for missing members.
JsonValue ParseOk(std::string_view text)
{
    auto result = JsonValue::Parse(text);
    EXPECT_TRUE(result.Value.has_value()) << result.Error;
    return result.Value.value_or(JsonValue(nullptr, ""));
}

TEST(JsonValue, ObjectMembersKeepDocumentOrderAndPaths)
{
    const auto root = ParseOk(R"({"Width": 7, "Tiles": [{"SlotType": "Ice"}, {}], "A": true})");
    ASSERT_EQ(root.Members().size(), 3u);
    EXPECT_EQ(root.Members()[0].first, "Width");
    EXPECT_EQ(root.Members()[1].first, "Tiles");
    EXPECT_EQ(root.Members()[2].first, "A");
    const auto* tiles = root.Find("Tiles");
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->Elements().size(), 2u);
    // The root has an empty path. A list element adds its index in brackets and a member adds its
    // name after a dot, giving Tiles[0].SlotType.
    EXPECT_EQ(tiles->Elements()[1].Path(), "Tiles[1]");
    EXPECT_EQ(tiles->Elements()[0].Find("SlotType")->Path(), "Tiles[0].SlotType");
    EXPECT_EQ(root.Find("Missing"), nullptr);
}

TEST(JsonValue, TypedGettersAcceptOnlyTheirType)
{
    const auto root = ParseOk(R"({"i": -12, "f": 1.5, "b": false, "s": "x", "big": 3000000000,
                                  "n": null, "u": 18446744073709551615})");
    EXPECT_EQ(root.Find("i")->AsInt(), -12);
    // A whole number is accepted as a float, but 1.5 is not cut down to an integer.
    EXPECT_EQ(root.Find("i")->AsFloat(), -12.0f);
    EXPECT_EQ(root.Find("f")->AsInt(), std::nullopt);
    EXPECT_EQ(root.Find("f")->AsFloat(), 1.5f);
    EXPECT_EQ(root.Find("b")->AsBool(), false);
    EXPECT_EQ(root.Find("b")->AsInt(), std::nullopt);
    EXPECT_EQ(root.Find("s")->AsString(), "x");
    EXPECT_EQ(root.Find("s")->AsBool(), std::nullopt);
    // 3000000000 is above the largest 32-bit int, 2147483647. The unsigned value below has all 64
    // bits set and would turn into -1 if it were simply narrowed.
    EXPECT_EQ(root.Find("big")->AsInt(), std::nullopt);
    EXPECT_EQ(root.Find("u")->AsInt(), std::nullopt);
    EXPECT_EQ(root.Find("n")->GetKind(), JsonValue::Kind::Null);
    // Values that are no object or list give empty ranges, so a loop over them needs no check of
    // the kind.
    EXPECT_TRUE(root.Find("i")->Members().empty());
    EXPECT_TRUE(root.Find("i")->Elements().empty());
}

TEST(JsonValue, DescribeNamesEveryKind)
{
    const auto root = ParseOk(R"([null, true, 1, 1.5, "s", [], {}])");
    std::vector<std::string_view> names;
    for (const auto& element : root.Elements())
    {
        names.push_back(element.Describe());
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"null", "a boolean", "an integer",
                                                    "a number with a fraction", "a string",
                                                    "a list", "an object"}));
}

TEST(JsonValue, InvalidTextGivesPositionedError)
{
    // A missing colon, an empty text, an unclosed list and a byte that is not valid UTF-8.
    for (const auto* text : {"{\"Width\": 7,\n \"Height\" 3}", "", "[1, 2", "{\"a\": \"\xff\"}"})
    {
        const auto result = JsonValue::Parse(text);
        EXPECT_FALSE(result.Value.has_value()) << text;
        EXPECT_NE(result.Error.find("line "), std::string::npos) << result.Error;
        // The message is meant for people who edit the files, so the library's own exception name
        // must not show.
        EXPECT_EQ(result.Error.find("json.exception"), std::string::npos) << result.Error;
    }
}

TEST(JsonValue, DuplicateKeyInOneObjectIsAnError)
{
    // The A in two separate list elements is fine; only the second Width in the same object is an
    // error.
    const auto result =
        JsonValue::Parse(R"({"Width": 7, "Tiles": [{"A": 1}, {"A": 2}], "Width": 8})");
    EXPECT_FALSE(result.Value.has_value());
    EXPECT_EQ(result.Error, "the key \"Width\" appears twice in one object");
    // An object inside another may use the same key again.
    EXPECT_TRUE(JsonValue::Parse(R"({"A": {"A": 1}, "B": [{"A": 1}]})").Value.has_value());
}

std::string Nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonValue, NestingDeeperThanTheLimitIsRefusedWithItsPosition)
{
    const struct
    {
        std::string Text;
        std::string Error; // empty: parses
    } cases[] = {
        {Nested(JsonValue::MaxDepth), ""},
        {Nested(JsonValue::MaxDepth + 1), "line 1, column 65: nested deeper than 64 levels"},
        {Nested(10000), "line 1, column 65: nested deeper than 64 levels"},
        {"{\"Goals\":\n  " + Nested(10000) + "}",
         "line 2, column 66: nested deeper than 64 levels"},
        // Brackets inside strings, escaped quotes included, are text.
        {"[\"\\\"" + std::string(200, '{') + "\"]", ""},
    };
    for (const auto& [text, error] : cases)
    {
        const auto result = JsonValue::Parse(text);
        // The text is cut in the message because some cases are 20000 characters long.
        EXPECT_EQ(result.Value.has_value(), error.empty()) << text.substr(0, 80);
        EXPECT_EQ(result.Error, error);
    }
}

} // namespace
} // namespace Quillaby::Platform
