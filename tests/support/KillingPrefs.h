#pragma once

#include "platform/prefs/IPrefs.h"

#include <csignal>
#include <unistd.h>

namespace Quillaby
{

// A store that passes everything to `inner` and kills its own process with
// SIGKILL right after the write numbered KillAfter returns (counted from when
// it is armed): a game killed between two writes, as a power cut would.
class KillingPrefs final : public Platform::IPrefs
{
public:
    explicit KillingPrefs(Platform::IPrefs& inner) : inner(inner) {}

    // 0: never.
    int KillAfter = 0;

    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    Kind KindOf(std::string_view key) const override { return inner.KindOf(key); }
    std::vector<std::string> Keys() const override { return inner.Keys(); }
    int GetInt(std::string_view key, int defaultValue = 0) const override
    {
        return inner.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override
    {
        inner.SetInt(key, value);
        Count();
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override
    {
        return inner.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override
    {
        inner.SetString(key, value);
        Count();
    }
    void DeleteKey(std::string_view key) override
    {
        inner.DeleteKey(key);
        Count();
    }
    bool Apply(const Platform::PrefsBatch& batch) override
    {
        const bool kept = inner.Apply(batch);
        Count();
        return kept;
    }

private:
    void Count()
    {
        if (KillAfter > 0 && --KillAfter == 0)
            kill(getpid(), SIGKILL);
    }

    Platform::IPrefs& inner;
};

} // namespace Quillaby
