#pragma once

#include "app/PlayOutcome.h"
#include "core/LevelData.h"
#include "platform/engine/Journal.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quillaby
{

// A generator as a replay must start it: its seed and the draws made since.
struct RandomPlace
{
    std::uint32_t Seed = 0;
    std::uint64_t Draws = 0;

    friend bool operator==(const RandomPlace&, const RandomPlace&) = default;
};

// Everything a play started from besides its frames: the level record and
// the configuration as played (file texts), the game's random generator and
// the list shuffle's, the colour order, the store without it, the screen.
struct PlayStart
{
    std::string LevelText;
    std::string ConfigurationText;
    RandomPlace Random;
    RandomPlace Shuffle;
    std::vector<int> Colors;
    std::vector<std::pair<std::string, std::variant<int, std::string>>> Store;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

// The play's state after a frame, written whenever it changed: a digest of
// the board's rows, the score, the moves left and what remains of each goal.
struct PlayMark
{
    int Frame = 0;
    std::uint64_t Board = 0;
    int Score = 0;
    int MovesLeft = 0;
    std::vector<int> Goals;

    static PlayMark Of(int frame, const PlayOutcome& outcome);
    // What of the state differs from `other` ("the score is 10, the journal
    // has 20"); empty when nothing does.
    std::string Difference(const PlayMark& recorded) const;
};

// A play's journal as the game reads it: the frames, where it started, the
// marks and the outcome at its end (the last one seen with a board).
struct PlayJournal
{
    PlayStart Start;
    LevelData Level;
    std::vector<PlayMark> Marks;
    std::optional<PlayOutcome> End;
    std::vector<Platform::JournalFrame> Frames;

    Platform::Journal ToJournal() const;
    // The store a replay starts on: the one recorded with the colour order in it.
    std::vector<std::pair<std::string, std::variant<int, std::string>>> StoreToReplay() const;
    // Refuses, with the reason, a text that is no journal of this game: the
    // journal's own checks, then a missing or bad part, a level record that
    // does not read, an end board or a mark that does not fit the level.
    static std::optional<PlayJournal> Read(std::string_view text, std::string& error);

    // Written whole or not at all: an empty string, or the reason it was not.
    std::string Save(const std::filesystem::path& file) const;
    // Read names the file in its reason.
    static std::optional<PlayJournal> Load(const std::filesystem::path& file, std::string& error);
};

} // namespace Quillaby
