/*
 * Turns JSON text into a tree of JsonValue that owns its data and keeps nothing of the parser's.
 * Parse checks the nesting depth first, since the later steps recurse, then lets nlohmann build
 * the document while DuplicateKeyGuard watches its keys, and last copies the result through
 * Convert, which gives each value its path. Failures come back as a message in JsonParseResult.
 * The accessors look into the variant and answer a wrong kind with an empty result instead of an
 * exception.
 */
#include "platform/resources/JsonValue.h"

#include "platform/resources/JsonParseResult.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace Quillaby::Platform
{

namespace
{

using Json = nlohmann::ordered_json;

std::string MemberPath(const std::string& parent, const std::string& key)
{
    // The root's path is empty, so its members get no leading dot: "Tiles", and further down
    // "Tiles[3].SlotType".
    return parent.empty() ? key : parent + "." + key;
}

// Declared ahead because arrays and objects call it for their children, and it calls them in turn.
JsonValue Convert(const Json& json, std::string path);

JsonValue::Storage ConvertArray(const Json& json, const std::string& path)
{
    std::vector<JsonValue> elements;
    elements.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
    {
        elements.push_back(Convert(json[i], path + "[" + std::to_string(i) + "]"));
    }
    return elements;
}

JsonValue::Storage ConvertObject(const Json& json, const std::string& path)
{
    std::vector<JsonValue::Member> members;
    members.reserve(json.size());
    for (const auto& [key, child] : json.items())
    {
        members.emplace_back(key, Convert(child, MemberPath(path, key)));
    }
    return members;
}

JsonValue::Storage ConvertUnsigned(std::uint64_t number)
{
    // The parser types integers without a minus sign as unsigned, so ordinary ones pass here too.
    // 9223372036854775807 still fits and stays an integer; one more becomes a double, for which
    // AsInt and AsInt64 give none.
    if (number > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
    {
        return double(number);
    }
    return std::int64_t(number);
}

JsonValue::Storage ConvertStorage(const Json& json, const std::string& path)
{
    switch (json.type())
    {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<std::int64_t>();
    case Json::value_t::number_unsigned:
        return ConvertUnsigned(json.get<std::uint64_t>());
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::array:
        return ConvertArray(json, path);
    case Json::value_t::object:
        return ConvertObject(json, path);
    // In parsed text only null gets here.
    default:
        return nullptr;
    }
}

JsonValue Convert(const Json& json, std::string path)
{
    // The children build their paths from this one, so the storage must be finished before the
    // path is moved away.
    auto storage = ConvertStorage(json, path);
    return JsonValue(std::move(storage), std::move(path));
}

// Thrown out of the parser's callback. A type of its own lets Parse tell it from nlohmann's
// exceptions and word the message itself.
struct DuplicateKey
{
    std::string Key;
};

// The parser keeps the last of two equal keys; a file with both is a mistake to report.
class DuplicateKeyGuard
{
public:
    // Each open object has its own set of keys, the innermost last. In {"a": {"a": 1}, "a": 2} the
    // inner "a" goes into a fresh set and passes, while the second outer one is already in the
    // outer set and throws. Returning true tells the parser to keep the element.
    bool operator()(int, Json::parse_event_t event, Json& parsed)
    {
        if (event == Json::parse_event_t::object_start)
        {
            open.emplace_back();
        }
        else if (event == Json::parse_event_t::object_end)
        {
            open.pop_back();
        }
        else if (event == Json::parse_event_t::key &&
                 !open.back().insert(parsed.get<std::string>()).second)
        {
            throw DuplicateKey{parsed.get<std::string>()};
        }
        return true;
    }

private:
    std::vector<std::set<std::string>> open;
};

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line ..."
std::string CleanParseMessage(const std::string& what)
{
    const auto start = what.find("line ");
    return start == std::string::npos ? what : what.substr(start);
}

// Runs before the parser, which itself is not bounded: the line and column of
// the bracket that opens one level too many, or an empty string.
std::string CheckDepth(std::string_view text)
{
    int depth = 0;
    int line = 1;
    int column = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        // Columns count bytes from 1, so a character of several UTF-8 bytes advances by more than
        // one.
        ++column;
        if (c == '\n')
        {
            ++line;
            column = 0;
        }
        else if (inString)
        {
            // Brackets inside strings must not count, so the end of a string has to be found
            // exactly. A quote ends it unless a backslash escapes it, and the first line needs
            // `escaped` as the previous character left it. After two backslashes the flag is off
            // again, so a quote that follows does end the string.
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if ((c == '[' || c == '{') && ++depth > JsonValue::MaxDepth)
        {
            return "line " + std::to_string(line) + ", column " + std::to_string(column) +
                   ": nested deeper than " + std::to_string(JsonValue::MaxDepth) + " levels";
        }
        else if (c == ']' || c == '}')
        {
            // A stray closing bracket can take the depth below zero. That does no harm, because
            // the parser stops with an error at that bracket and never reaches what follows.
            --depth;
        }
    }
    return {};
}

} // namespace

JsonValue::JsonValue(Storage value, std::string path)
    : value(std::move(value)), path(std::move(path))
{
}

JsonParseResult JsonValue::Parse(std::string_view text)
{
    if (auto tooDeep = CheckDepth(text); !tooDeep.empty())
    {
        return {std::nullopt, std::move(tooDeep)};
    }
    try
    {
        DuplicateKeyGuard guard;
        // The parser takes its callback by value; capturing the guard by reference keeps its state
        // in one place.
        const auto callback = [&guard](int depth, Json::parse_event_t event, Json& parsed)
        { return guard(depth, event, parsed); };
        return {Convert(Json::parse(text.begin(), text.end(), callback), ""), ""};
    }
    catch (const DuplicateKey& duplicate)
    {
        return {std::nullopt, "the key \"" + duplicate.Key + "\" appears twice in one object"};
    }
    catch (const Json::exception& error)
    {
        return {std::nullopt, CleanParseMessage(error.what())};
    }
}

JsonValue::Kind JsonValue::GetKind() const
{
    // Works only while Storage lists its alternatives in the order of Kind: an std::int64_t has
    // index 2, which is Kind::Integer.
    return Kind(value.index());
}

std::string_view JsonValue::Describe(Kind kind)
{
    switch (kind)
    {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a boolean";
    case Kind::Integer:
        return "an integer";
    case Kind::Float:
        return "a number with a fraction";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "a list";
    case Kind::Object:
        return "an object";
    }
    return "an unknown value";
}

std::optional<bool> JsonValue::AsBool() const
{
    if (const auto* flag = std::get_if<bool>(&value))
    {
        return *flag;
    }
    return std::nullopt;
}

// Goes by how the number was written: 3.0 and 1e3 are stored as doubles and give none. 2147483648
// is an integer but one too large, so only AsInt64 returns it.
std::optional<std::int32_t> JsonValue::AsInt() const
{
    const auto* number = std::get_if<std::int64_t>(&value);
    if (number == nullptr || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
    {
        return std::nullopt;
    }
    return std::int32_t(*number);
}

std::optional<std::int64_t> JsonValue::AsInt64() const
{
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

// Takes integers too, so a field meant as a float may be written as 2. Precision can be lost:
// 16777217 becomes 16777216.
std::optional<float> JsonValue::AsFloat() const
{
    if (const auto* number = std::get_if<double>(&value))
    {
        return float(*number);
    }
    if (const auto* number = std::get_if<std::int64_t>(&value))
    {
        return float(*number);
    }
    return std::nullopt;
}

std::optional<std::string> JsonValue::AsString() const
{
    if (const auto* text = std::get_if<std::string>(&value))
    {
        return *text;
    }
    return std::nullopt;
}

const std::vector<JsonValue::Member>& JsonValue::Members() const
{
    // The method returns a reference, so the empty answer must outlive the call; all values share
    // this one.
    static const std::vector<Member> none;
    const auto* members = std::get_if<std::vector<Member>>(&value);
    return members != nullptr ? *members : none;
}

// Searches the members in document order; null means no such key or not an object. The pointer
// leads into this value and is good only as long as the value lives unchanged.
const JsonValue* JsonValue::Find(std::string_view key) const
{
    for (const auto& [name, child] : Members())
    {
        if (name == key)
        {
            return &child;
        }
    }
    return nullptr;
}

const std::vector<JsonValue>& JsonValue::Elements() const
{
    static const std::vector<JsonValue> none;
    const auto* elements = std::get_if<std::vector<JsonValue>>(&value);
    return elements != nullptr ? *elements : none;
}

} // namespace Quillaby::Platform
