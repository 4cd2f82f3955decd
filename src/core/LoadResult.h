#pragma once

#include <optional>
#include <string>

namespace Quillaby
{

// A record read from a file, or the one message saying why there is none
// (naming the file, the field and the problem).
template <typename T> struct LoadResult
{
    std::optional<T> Value;
    std::string Error;

    bool Ok() const { return Value.has_value(); }
};

} // namespace Quillaby
