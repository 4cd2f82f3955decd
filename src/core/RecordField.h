#pragma once

#include "platform/resources/JsonValue.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Quillaby
{

class JsonReader;

// One JSON key of a record and how to read it into the record.
template <typename Record> struct RecordField
{
    std::string_view Name;
    std::function<void(JsonReader&, const Platform::JsonValue&, Record&)> Read;
};

// Specialised next to the reader of each record type with a static
// `const std::vector<RecordField<Record>>& Get()`: the record's keys, which are
// its field names.
template <typename Record> struct RecordFields;

} // namespace Quillaby
