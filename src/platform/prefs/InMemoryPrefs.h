#pragma once

#include "platform/prefs/IPrefs.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Quillaby::Platform
{

// A store that lives as long as the object: for tests, tools, and as the
// readable copy behind SqlitePrefs.
class InMemoryPrefs final : public IPrefs
{
public:
    using Value = std::variant<int, std::string>;

    bool HasKey(std::string_view key) const override;
    Kind KindOf(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Apply(const PrefsBatch& batch) override;

    std::size_t Count() const { return values.size(); }
    // Every key with its value, in key order.
    const std::map<std::string, Value, std::less<>>& Values() const { return values; }

private:
    const Value* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values;
};

} // namespace Quillaby::Platform
