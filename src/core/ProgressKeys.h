#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>

// Every key of the player progress store, with its type and what an absent key
// means. Code that touches the store names its keys from here.
namespace Quillaby::ProgressKeys
{

// int, the coin balance, never below 0; absent means GameConfiguration::InitialCoins
// (CoinsSystem writes it at the first coin operation).
inline constexpr std::string_view NumCoins = "num_coins";
// int, 0 to MaxLives; CheckForFreeLives writes MaxLives when it finds it absent.
inline constexpr std::string_view NumLives = "num_lives";
// string, the local date-time at which the next life is due, in DateTime's
// binary text form; absent or unreadable: no due moment is known. Never deleted.
inline constexpr std::string_view NextLifeTime = "next_life_time";
// int, the first level not yet won (the frontier); absent or 0 means level 1.
inline constexpr std::string_view NextLevel = "next_level";
// int, 1 when the latest win moved the frontier; absent 0.
inline constexpr std::string_view UnlockedNextLevel = "unlocked_next_level";
// int, the level last started from the map; absent or 0 means none.
inline constexpr std::string_view LastSelectedLevel = "last_selected_level";
// int, 1 = music audible, 0 = muted; SoundSystem writes 1 when absent.
inline constexpr std::string_view MusicEnabled = "music_enabled";
// int, 1 = sound effects play, 0 = silent; SoundSystem writes 1 when absent.
inline constexpr std::string_view SoundEnabled = "sound_enabled";
// int, 1 = a stuck player gets a hint, 0 = none; absent means 1.
inline constexpr std::string_view HintEnabled = "hint_enabled";
// int, 1 = the level map shows a button to the level editor; absent means 0.
inline constexpr std::string_view EditorEnabled = "editor_enabled";
// ints, the game window's last place outside fullscreen in points (left, top,
// width, height) and 1 when it was fullscreen; written when the window closes.
// Absent, or on no display any more: the default window.
inline constexpr std::string_view WindowX = "window_x";
inline constexpr std::string_view WindowY = "window_y";
inline constexpr std::string_view WindowWidth = "window_width";
inline constexpr std::string_view WindowHeight = "window_height";
inline constexpr std::string_view WindowFullscreen = "window_fullscreen";
// string, the language the player chose in the settings ("de", "pt_BR", "en");
// absent or empty: the language of the desktop's environment.
inline constexpr std::string_view Language = "language";
// int, 1 = calmer motion (no shakes, flashes or glints; fades for pops); absent 0.
inline constexpr std::string_view ReduceMotion = "reduce_motion";
// int, the text size step: 0 normal, 1 large, 2 larger; absent 0.
inline constexpr std::string_view TextSize = "text_size";
// int, how many entries the level's random colour order has; absent: no order.
inline constexpr std::string_view NumAvailableColors = "num_available_colors";

// Numbered keys: the prefix followed by a number in plain decimal.
// int 0 to 3, the best star count of a level; absent 0.
inline constexpr std::string_view LevelStarsPrefix = "level_stars_";
// int, the best winning score of a level; absent 0.
inline constexpr std::string_view LevelScorePrefix = "level_score_";
// int, powerups owned, numbered by PowerupType; absent 0.
inline constexpr std::string_view NumBoostersPrefix = "num_boosters_";
// int, a ColorTileType: the colour a RandomColorTileType number takes this play.
inline constexpr std::string_view AvailableColorsPrefix = "available_colors_";

// string, the product of a store purchase whose coins are stored, keyed by the
// purchase's transaction: written with the coins in one batch, so a purchase
// the store delivers again is recognised as paid. Never deleted.
inline constexpr std::string_view PaidPurchasePrefix = "paid_purchase_";

// What a stored value may be, checked once when the store is read: a number
// outside [Min, Max] is clamped, a value of the other type reads as absent.
struct KeyRange
{
    enum class Kind
    {
        Int,
        Text,
    };

    std::string_view Key;
    // Key is a prefix followed by a number.
    bool Numbered = false;
    Kind Type = Kind::Int;
    long long Min = 0;
    long long Max = INT_MAX;
    // Max is GameConfiguration::MaxLives.
    bool UpToMaxLives = false;
};

// The colour order's keys are checked where the order is taken: a bad entry
// drops the whole order rather than clamping it into another. A paid purchase
// counts by its presence alone, whatever it holds.
inline constexpr std::array<KeyRange, 13> Ranges = {{
    {NumCoins},
    {NumLives, false, KeyRange::Kind::Int, 0, 0, true},
    {NextLifeTime, false, KeyRange::Kind::Text},
    {NextLevel},
    {UnlockedNextLevel, false, KeyRange::Kind::Int, 0, 1},
    {LastSelectedLevel},
    {MusicEnabled, false, KeyRange::Kind::Int, 0, 1},
    {SoundEnabled, false, KeyRange::Kind::Int, 0, 1},
    {HintEnabled, false, KeyRange::Kind::Int, 0, 1},
    {EditorEnabled, false, KeyRange::Kind::Int, 0, 1},
    {LevelStarsPrefix, true, KeyRange::Kind::Int, 0, 3},
    {LevelScorePrefix, true},
    {NumBoostersPrefix, true},
}};

inline std::string PaidPurchase(std::string_view transactionId)
{
    std::string key(PaidPurchasePrefix);
    key += transactionId;
    return key;
}

inline std::string Numbered(std::string_view prefix, int number)
{
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

inline std::string LevelStars(int level)
{
    return Numbered(LevelStarsPrefix, level);
}
inline std::string LevelScore(int level)
{
    return Numbered(LevelScorePrefix, level);
}
inline std::string NumBoosters(int powerupType)
{
    return Numbered(NumBoostersPrefix, powerupType);
}
inline std::string AvailableColors(int position)
{
    return Numbered(AvailableColorsPrefix, position);
}

} // namespace Quillaby::ProgressKeys
