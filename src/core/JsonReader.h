#pragma once

#include "core/EnumNames.h"
#include "core/LoadResult.h"
#include "core/RecordField.h"
#include "platform/resources/JsonValue.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillaby
{

// Reads JSON values into record fields and keeps the first problem met, as
// "<source>: <field path>: <problem>"; lists and records stop at the first.
class JsonReader
{
public:
    explicit JsonReader(std::string source) : source(std::move(source)) {}

    // The message doubles as the failure flag. Fail writes at least the source and a colon, so the
    // string cannot stay empty after a failure.
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    void Fail(std::string_view path, std::string_view problem);

    // The document, or none after failing with "not valid JSON: <where and why>".
    std::optional<Platform::JsonValue> ParseDocument(std::string_view text);

    // The record when nothing failed and `check` (giving "" or "<field>: <problem>")
    // finds no problem; otherwise the message.
    template <typename Record, typename Check> LoadResult<Record> Finish(Record record, Check check)
    {
        // The check sees only a record that was read without failure; a half-read one would give
        // misleading problems. Its message already names the field, hence the empty path.
        if (!Failed())
        {
            if (const std::string problem = check(record); !problem.empty())
            {
                Fail("", problem);
            }
        }
        if (Failed())
        {
            return {std::nullopt, error};
        }
        return {std::move(record), ""};
    }

    bool ExpectKind(const Platform::JsonValue& value, Platform::JsonValue::Kind kind);

    void Read(const Platform::JsonValue& value, std::int32_t& out);
    void Read(const Platform::JsonValue& value, bool& out);
    void Read(const Platform::JsonValue& value, float& out);
    void Read(const Platform::JsonValue& value, std::string& out);

    // Accepts the member name ("Ice") or its number (1).
    template <typename E>
    requires std::is_enum_v<E>
    void Read(const Platform::JsonValue& value, E& out)
    {
        // The string form is tried first, so a number written in quotes is looked up as a member
        // name and refused if no member has that name.
        if (const auto name = value.AsString())
        {
            ReadEnumName(value, *name, out);
        }
        else if (const auto number = value.AsInt())
        {
            ReadEnumNumber(value, *number, out);
        }
        else
        {
            FailType(value, "a " + std::string(EnumTypeName<E>()) + " name or number");
        }
    }

    template <typename T> void Read(const Platform::JsonValue& value, std::vector<T>& out)
    {
        if (!ExpectKind(value, Platform::JsonValue::Kind::Array))
        {
            return;
        }
        // The old entries are replaced only once the value is known to be an array; on a wrong
        // kind they stay.
        out.clear();
        for (const auto& element : value.Elements())
        {
            // The element is appended with its default value and then read in place, so fields
            // that a record leaves out keep their defaults. After a failure the list ends in a
            // half-read element, which Finish never hands out.
            Read(element, out.emplace_back());
            if (Failed())
            {
                return;
            }
        }
    }

    // A record: every key must be one of RecordFields<Record>; missing ones keep
    // their value.
    template <typename Record>
    requires requires { RecordFields<Record>::Get(); }
    void Read(const Platform::JsonValue& value, Record& out)
    {
        if (!ExpectKind(value, Platform::JsonValue::Kind::Object))
        {
            return;
        }
        const auto& fields = RecordFields<Record>::Get();
        for (const auto& [key, member] : value.Members())
        {
            const auto* field = FindField(fields, key);
            if (field == nullptr)
            {
                // A misspelt key would otherwise leave the default in place unnoticed. A key that
                // is handled outside the table still needs an entry in it, as Grid has in the
                // level reader.
                Fail(member.Path(), "unknown field");
                return;
            }
            field->Read(*this, member, out);
            if (Failed())
            {
                return;
            }
        }
    }

private:
    void FailType(const Platform::JsonValue& value, std::string_view expected);

    template <typename E>
    void ReadEnumName(const Platform::JsonValue& value, const std::string& name, E& out)
    {
        if (const auto parsed = EnumFromName<E>(name))
        {
            out = *parsed;
            return;
        }
        // For GoalType the text "Slots" gives: unknown GoalType "Slots" (expected CollectTiles,
        // CollectRandomTiles, and so on through the member list).
        Fail(value.Path(), "unknown " + std::string(EnumTypeName<E>()) + " \"" + name +
                               "\" (expected " + MemberList(EnumNames<E>::Members) + ")");
    }

    template <typename E>
    void ReadEnumNumber(const Platform::JsonValue& value, std::int32_t number, E& out)
    {
        if (const auto parsed = EnumFromNumber<E>(number))
        {
            out = *parsed;
            return;
        }
        // GoalType has five members, so 7 gives "no GoalType has the number 7 (expected 0..4)".
        Fail(value.Path(), "no " + std::string(EnumTypeName<E>()) + " has the number " +
                               std::to_string(number) + " (expected 0.." +
                               std::to_string(EnumCount<E>() - 1) + ")");
    }

    template <typename Names> static std::string MemberList(const Names& names)
    {
        std::string list;
        for (const auto name : names)
        {
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
        return list;
    }

    // The result points into the given list, so the list must outlive it; null means that no field
    // has this name.
    template <typename Record>
    static const RecordField<Record>* FindField(const std::vector<RecordField<Record>>& fields,
                                                std::string_view key)
    {
        for (const auto& field : fields)
        {
            if (field.Name == key)
            {
                return &field;
            }
        }
        return nullptr;
    }

    std::string source;
    std::string error;
};

// A field read straight into a member of the record.
template <typename Record, typename T>
RecordField<Record> MemberField(std::string_view name, T Record::*member)
{
    // The member's type T picks the Read overload at compile time, so a member whose type has
    // neither a Read nor a RecordFields table does not compile.
    return {name, [member](JsonReader& reader, const Platform::JsonValue& value, Record& record)
            { reader.Read(value, record.*member); }};
}

// `fields` with `more` inserted before the field named `before`, so that a
// record read from a table keeps its fields in the file's order.
template <typename Record>
std::vector<RecordField<Record>> InsertedBefore(std::vector<RecordField<Record>> fields,
                                                std::string_view before,
                                                const std::vector<RecordField<Record>>& more)
{
    const auto at = std::find_if(fields.begin(), fields.end(),
                                 [before](const auto& field) { return field.Name == before; });
    fields.insert(at, more.begin(), more.end());
    return fields;
}

} // namespace Quillaby
