/*
 * Keeps the window's position, size and fullscreen flag in the preferences between runs. Remember
 * writes five integers and Recall reads them back, turning down a missing or out-of-range size.
 */
#include "app/WindowMemory.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsBatch.h"

namespace Quillaby::WindowMemory
{

namespace Keys = ProgressKeys;

namespace
{

// The sizes the --window option accepts.
constexpr int MinSide = 64;
constexpr int MaxSide = 8192;

// Both ends are allowed: 64 and 8192 pass, 63 and 8193 do not.
bool IsSide(int side)
{
    return side >= MinSide && side <= MaxSide;
}

} // namespace

std::optional<Platform::WindowPlace> Recall(const Platform::IPrefs& prefs)
{
    // Just the size decides whether a place was kept; the position is handed on without a check.
    if (!prefs.HasKey(Keys::WindowWidth) || !prefs.HasKey(Keys::WindowHeight))
        return std::nullopt;
    const Platform::WindowPlace place{
        prefs.GetInt(Keys::WindowX),
        prefs.GetInt(Keys::WindowY),
        {prefs.GetInt(Keys::WindowWidth), prefs.GetInt(Keys::WindowHeight)},
        prefs.GetInt(Keys::WindowFullscreen) == 1};
    if (!IsSide(place.Size.Width) || !IsSide(place.Size.Height))
        return std::nullopt;
    return place;
}

void Remember(Platform::IPrefs& prefs, const Platform::WindowPlace& place)
{
    // Gathered in one batch so that the five values are applied together.
    Platform::PrefsBatch batch;
    batch.SetInt(Keys::WindowX, place.X)
        .SetInt(Keys::WindowY, place.Y)
        .SetInt(Keys::WindowWidth, place.Size.Width)
        .SetInt(Keys::WindowHeight, place.Size.Height)
        .SetInt(Keys::WindowFullscreen, place.Fullscreen ? 1 : 0);
    prefs.Apply(batch);
}

} // namespace Quillaby::WindowMemory
