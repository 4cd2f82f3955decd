/*
 * Walks the keys of the prefs store once, looks up each one's rule in ProgressKeys::Ranges, and
 * gathers deletions and clamped numbers in a batch that Repair applies at the end. Keys without a
 * rule are left alone, whatever they hold.
 */
#include "core/ProgressCheck.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"

#include <algorithm>
#include <cstdio>

namespace Quillaby::ProgressCheck
{

namespace
{

using ProgressKeys::KeyRange;

bool IsDecimal(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A numbered key needs digits after its prefix: "level_stars_12" matches, while "level_stars_" and
// "level_stars_x" have no range and give null.
const KeyRange* RangeOf(std::string_view key)
{
    for (const KeyRange& range : ProgressKeys::Ranges)
    {
        const bool matches =
            range.Numbered ? key.starts_with(range.Key) && IsDecimal(key.substr(range.Key.size()))
                           : key == range.Key;
        if (matches)
            return &range;
    }
    return nullptr;
}

// False when the value may stay as it is.
bool Correct(const Platform::IPrefs& prefs, const std::string& key, const KeyRange& range,
             int maxLives, Platform::PrefsBatch& batch)
{
    using Kind = Platform::IPrefs::Kind;
    const Kind wanted = range.Type == KeyRange::Kind::Int ? Kind::Int : Kind::String;
    if (prefs.KindOf(key) != wanted)
    {
        std::fprintf(stderr, "Prefs: \"%s\" holds %s where %s belongs; it reads as absent\n",
                     key.c_str(), wanted == Kind::Int ? "text" : "a number",
                     wanted == Kind::Int ? "a number" : "text");
        batch.DeleteKey(key);
        return true;
    }
    if (wanted != Kind::Int)
        return false;
    // The table's Max for num_lives is 0 and goes unused; the caller's limit replaces it.
    // std::clamp needs Min <= max, so maxLives must not be negative.
    const long long max = range.UpToMaxLives ? maxLives : range.Max;
    const int value = prefs.GetInt(key);
    // A star count of 7 becomes 3, and -1 becomes 0.
    const int clamped = int(std::clamp<long long>(value, range.Min, max));
    if (clamped == value)
        return false;
    std::fprintf(stderr, "Prefs: \"%s\" holds %d, outside %lld..%lld; it reads as %d\n",
                 key.c_str(), value, range.Min, max, clamped);
    batch.SetInt(key, clamped);
    return true;
}

} // namespace

int Repair(Platform::IPrefs& prefs, int maxLives)
{
    Platform::PrefsBatch batch;
    int corrected = 0;
    for (const std::string& key : prefs.Keys())
    {
        if (const KeyRange* range = RangeOf(key))
            corrected += Correct(prefs, key, *range, maxLives, batch) ? 1 : 0;
    }
    // A store with nothing to correct is not written to.
    if (corrected > 0)
        prefs.Apply(batch);
    return corrected;
}

} // namespace Quillaby::ProgressCheck
