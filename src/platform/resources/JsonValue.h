#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quillaby::Platform
{

struct JsonParseResult;

// A parsed JSON value, detached from the parser so callers never see its
// types. Every value knows its path from the document root ("Tiles[3].SlotType")
// so readers can name the field in their messages.
class JsonValue
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Float,
        String,
        Array,
        Object
    };

    using Member = std::pair<std::string, JsonValue>;

    // Lists and objects nest at most this deep: our records need a few levels,
    // and a deeper document would exhaust the stack of any recursive reader.
    static constexpr int MaxDepth = 64;

    // Object members keep the order of the document, so messages and checks
    // meet the fields in the order a designer wrote them. A document nested
    // deeper than MaxDepth is refused with the position where it goes too deep.
    static JsonParseResult Parse(std::string_view text);

    Kind GetKind() const;
    // "an integer", "a string", ...: for "expected X, found Y" messages.
    static std::string_view Describe(Kind kind);
    std::string_view Describe() const { return Describe(GetKind()); }
    const std::string& Path() const { return path; }

    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }

    // Empty when the value is not of the asked type; an integer outside the
    // 32-bit range, or a number with a fraction, is not an int.
    std::optional<bool> AsBool() const;
    std::optional<std::int32_t> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsFloat() const;
    std::optional<std::string> AsString() const;

    // Empty for anything but an object.
    const std::vector<Member>& Members() const;
    const JsonValue* Find(std::string_view key) const;

    // Empty for anything but an array.
    const std::vector<JsonValue>& Elements() const;

    // The alternatives follow the order of Kind.
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string,
                                 std::vector<JsonValue>, std::vector<Member>>;

    JsonValue(Storage value, std::string path);

private:
    Storage value;
    std::string path;
};

} // namespace Quillaby::Platform
