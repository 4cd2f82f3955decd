#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quillaby::Platform
{

// Writes that must land together or not at all (coins and the purchase that
// paid them; a level's colour order), handed to IPrefs::Apply.
class PrefsBatch
{
public:
    // No value: the key is deleted.
    using Value = std::variant<std::monostate, int, std::string>;
    using Write = std::pair<std::string, Value>;

    PrefsBatch& SetInt(std::string_view key, int value)
    {
        writes.emplace_back(std::string(key), value);
        return *this;
    }
    PrefsBatch& SetString(std::string_view key, std::string_view value)
    {
        writes.emplace_back(std::string(key), std::string(value));
        return *this;
    }
    PrefsBatch& DeleteKey(std::string_view key)
    {
        writes.emplace_back(std::string(key), std::monostate{});
        return *this;
    }

    PrefsBatch& Append(const PrefsBatch& later)
    {
        writes.insert(writes.end(), later.writes.begin(), later.writes.end());
        return *this;
    }

    // Drops the writes of every key `later` writes too: they are superseded.
    PrefsBatch& Forget(const PrefsBatch& later)
    {
        std::erase_if(writes,
                      [&later](const Write& write)
                      {
                          return std::any_of(later.writes.begin(), later.writes.end(),
                                             [&write](const Write& newer)
                                             { return newer.first == write.first; });
                      });
        return *this;
    }

    bool IsEmpty() const { return writes.empty(); }

    // In the order they were added; a later write of a key wins.
    const std::vector<Write>& Writes() const { return writes; }

private:
    std::vector<Write> writes;
};

} // namespace Quillaby::Platform
