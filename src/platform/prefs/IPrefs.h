#pragma once

#include "platform/prefs/PrefsBatch.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform
{

// The player's persistent key-value store of integers and strings. A key holds
// one value of one type; writing the other type replaces it. Every write is
// visible to every later read.
class IPrefs
{
public:
    virtual ~IPrefs() = default;

    enum class Kind
    {
        Absent,
        Int,
        String,
    };

    virtual bool HasKey(std::string_view key) const = 0;
    virtual Kind KindOf(std::string_view key) const = 0;
    // Every key held, in key order.
    virtual std::vector<std::string> Keys() const = 0;

    // An absent key, or one holding a string, reads as defaultValue.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;

    // An absent key, or one holding an integer, reads as defaultValue.
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Deleting an absent key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;

    // Every write of the batch, as one: a store on disk makes them durable
    // together, in one transaction (one wait for the disk, not one per key),
    // and a crash leaves all of them stored or none. False when they are kept
    // for this run only (a failed write to the file); a caller that must not
    // lose them then tries again in a later run.
    virtual bool Apply(const PrefsBatch& batch) = 0;
};

} // namespace Quillaby::Platform
