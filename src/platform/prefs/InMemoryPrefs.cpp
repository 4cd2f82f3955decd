/*
 * Keeps the store in a sorted map from key to either an int or a string. Reads go through Find and
 * fall back to the default when the key is absent or holds the other type; writes replace the
 * whole value, type included.
 */
#include "platform/prefs/InMemoryPrefs.h"

namespace Quillaby::Platform
{

// The pointer leads into the map and is good until that key is deleted. The map's std::less<> lets
// a string_view be looked up without building a string.
const InMemoryPrefs::Value* InMemoryPrefs::Find(std::string_view key) const
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool InMemoryPrefs::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

IPrefs::Kind InMemoryPrefs::KindOf(std::string_view key) const
{
    const auto* value = Find(key);
    if (!value)
        return Kind::Absent;
    return std::holds_alternative<int>(*value) ? Kind::Int : Kind::String;
}

std::vector<std::string> InMemoryPrefs::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(values.size());
    // The map iterates in key order, which gives the order IPrefs promises.
    for (const auto& entry : values)
        keys.push_back(entry.first);
    return keys;
}

int InMemoryPrefs::GetInt(std::string_view key, int defaultValue) const
{
    const auto* value = Find(key);
    const auto* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

void InMemoryPrefs::SetInt(std::string_view key, int value)
{
    values.insert_or_assign(std::string(key), value);
}

std::string InMemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void InMemoryPrefs::SetString(std::string_view key, std::string_view value)
{
    values.insert_or_assign(std::string(key), std::string(value));
}

void InMemoryPrefs::DeleteKey(std::string_view key)
{
    const auto found = values.find(key);
    if (found != values.end())
    {
        values.erase(found);
    }
}

bool InMemoryPrefs::Apply(const PrefsBatch& batch)
{
    // Writes run in the order they were added, so setting a key to 1 and then deleting it in one
    // batch leaves it absent. A write that holds neither an int nor a string is a deletion.
    for (const auto& [key, value] : batch.Writes())
    {
        if (const auto* number = std::get_if<int>(&value))
            SetInt(key, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            SetString(key, *text);
        else
            DeleteKey(key);
    }
    return true;
}

} // namespace Quillaby::Platform
