/*
 * Turns typed reads of JSON values into either a stored result or an error message. Each Read here
 * asks the value for the wanted type, writes the output on success and otherwise goes through
 * FailType to Fail, which keeps the message in the reader. A Read returns nothing, so callers test
 * Failed() afterwards.
 */
#include "core/JsonReader.h"

#include "platform/resources/JsonParseResult.h"

namespace Quillaby
{

void JsonReader::Fail(std::string_view path, std::string_view problem)
{
    // Later problems are dropped, so the message names the first cause and not its consequences.
    if (Failed())
    {
        return;
    }
    // Source "levels/3.json" and path "Grid" give "levels/3.json: Grid: has 8 rows, Height is 9";
    // an empty path leaves out the middle part.
    error = source + ": ";
    if (!path.empty())
    {
        error += std::string(path) + ": ";
    }
    error += problem;
}

void JsonReader::FailType(const Platform::JsonValue& value, std::string_view expected)
{
    Fail(value.Path(),
         "expected " + std::string(expected) + ", found " + std::string(value.Describe()));
}

std::optional<Platform::JsonValue> JsonReader::ParseDocument(std::string_view text)
{
    auto parsed = Platform::JsonValue::Parse(text);
    if (!parsed.Value)
    {
        Fail("", "not valid JSON: " + parsed.Error);
    }
    return std::move(parsed.Value);
}

bool JsonReader::ExpectKind(const Platform::JsonValue& value, Platform::JsonValue::Kind kind)
{
    if (value.GetKind() == kind)
    {
        return true;
    }
    FailType(value, Platform::JsonValue::Describe(kind));
    return false;
}

void JsonReader::Read(const Platform::JsonValue& value, std::int32_t& out)
{
    if (const auto number = value.AsInt())
    {
        out = *number;
        return;
    }
    FailType(value, "a 32-bit integer");
}

void JsonReader::Read(const Platform::JsonValue& value, bool& out)
{
    if (const auto flag = value.AsBool())
    {
        out = *flag;
        return;
    }
    FailType(value, "true or false");
}

void JsonReader::Read(const Platform::JsonValue& value, float& out)
{
    if (const auto number = value.AsFloat())
    {
        out = *number;
        return;
    }
    FailType(value, "a number");
}

void JsonReader::Read(const Platform::JsonValue& value, std::string& out)
{
    if (const auto text = value.AsString())
    {
        out = *text;
        return;
    }
    FailType(value, "a string");
}

} // namespace Quillaby
