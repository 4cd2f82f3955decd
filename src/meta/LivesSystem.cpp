/*
 * Changes the stored life count. Adding, removing and refilling meet in Store, which clamps the
 * count and applies it in one batch with the caller's own writes.
 */
#include "meta/LivesSystem.h"

#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"

#include <algorithm>

namespace Quillaby
{

LivesSystem::LivesSystem(Platform::IPrefs& prefs, const GameConfiguration& gameConfig)
    : prefs(prefs), gameConfig(gameConfig)
{
}

void LivesSystem::AddLives(long long count, Platform::PrefsBatch alongside)
{
    // The count is capped before the sum, so a huge one can't overflow: with a maximum of 5 and 3
    // stored, adding 100 gives 8, which Store clamps to 5.
    Store(NumLives() + std::min(count, static_cast<long long>(gameConfig.MaxLives)),
          std::move(alongside));
}

void LivesSystem::RemoveLife(Platform::PrefsBatch alongside)
{
    // At 0 lives this passes -1, which Store turns back into 0.
    Store(static_cast<long long>(NumLives()) - 1, std::move(alongside));
}

void LivesSystem::Refill()
{
    Store(gameConfig.MaxLives);
}

Platform::PrefsBatch LivesSystem::RefillWrites() const
{
    return Platform::PrefsBatch().SetInt(ProgressKeys::NumLives, gameConfig.MaxLives);
}

int LivesSystem::NumLives() const
{
    return prefs.GetInt(ProgressKeys::NumLives);
}

bool LivesSystem::HasStoredLives() const
{
    return prefs.HasKey(ProgressKeys::NumLives);
}

void LivesSystem::Store(long long lives, Platform::PrefsBatch alongside)
{
    prefs.Apply(
        alongside.SetInt(ProgressKeys::NumLives,
                         int(std::clamp(lives, 0LL, static_cast<long long>(gameConfig.MaxLives)))));
}

} // namespace Quillaby
