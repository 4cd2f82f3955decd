#pragma once

#include "platform/resources/JsonValue.h"

#include <optional>
#include <string>

namespace Quillaby::Platform
{

struct JsonParseResult
{
    std::optional<JsonValue> Value;
    // Where and why parsing failed ("line 3, column 7: ..."), when Value is empty.
    std::string Error;
};

} // namespace Quillaby::Platform
