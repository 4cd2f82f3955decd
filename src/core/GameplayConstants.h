/*
 * Compile-time gameplay values: a match size, timing values for delays and popups, and the keys of
 * the progress store, which are aliases of the ProgressKeys constants, so the text of a key is
 * changed there and not here.
 */
#pragma once

#include "core/ProgressKeys.h"

#include <cstdint>
#include <string_view>

namespace Quillaby::GameplayConstants
{

inline constexpr std::int32_t NumTilesNeededForMatch = 3;
// Durations in seconds.
inline constexpr float FallingExistingTilesSpeed = 0.3f;
inline constexpr float GravityAfterBoosterDelay = 0.5f;
inline constexpr float WinPopupDelay = 0.5f;
inline constexpr float LosePopupDelay = 0.5f;
inline constexpr float OutOfMovesPopupDelay = 0.5f;
inline constexpr float EndGameAwardPopupDelay = 0.5f;
inline constexpr float EndGameSequenceSpawnFrequency = 1.0f;
inline constexpr float EndGameSequenceExplosionFrequency = 2.0f;
// Progress store keys.
inline constexpr std::string_view LastSelectedLevelPrefKey = ProgressKeys::LastSelectedLevel;
inline constexpr std::string_view NextLevelPrefKey = ProgressKeys::NextLevel;
inline constexpr std::string_view UnlockedNextLevelPrefKey = ProgressKeys::UnlockedNextLevel;

} // namespace Quillaby::GameplayConstants
