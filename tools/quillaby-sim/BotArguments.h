#pragma once

#include "BotShard.h"
#include "board/ChainChooser.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Sim
{

inline constexpr std::string_view BotUsage =
    "usage: quillaby-sim bot --level FILE... | --levels DIR [--plays N]\n"
    "                        [--policy greedy|strong|random|mixed] [--greedy-chance P] [--seed S]\n"
    "                        [--jobs J] [--powerups K] [--config FILE] [--json]\n"
    "                        [--shard I/N] [--report DIR [--compare OLD.json]]\n"
    "                        [--tune-moves TARGET] [--search-budget B] [--journal DIR]\n"
    "       quillaby-sim bot-merge FILE... [--report DIR [--compare OLD.json]]\n"
    "Plays N games (default 1000) of each level through the real game and prints its\n"
    "figures; mixed plays greedy with chance P (default 0.5), else random; strong\n"
    "tries the best chain of each of the 4 worthiest groups with 3 roll-outs of up to\n"
    "10 moves (greedy half the time, else random) from a replay of the play. With\n"
    "--powerups, each play starts with K of every powerup the level offers and greedy\n"
    "plays the crusher, bomb or colour bomb (never the swap) on the target that most\n"
    "lowers the goals left, whenever that is more than its chain would. The greedy\n"
    "search follows at most B paths a move (default 1500).\n"
    "--shard I/N plays only the I-th of N parts of the plays and prints them as\n"
    "JSON; bot-merge prints the figures of the parts' JSON files as one run of the\n"
    "same seed would (--json). --report writes DIR/index.html, a page of charts,\n"
    "and DIR/figures.json, what it draws; --compare marks what moved since the\n"
    "figures of an earlier run. --tune-moves finds per level the fewest moves whose\n"
    "win rate (TARGET, from 0 to 1) the policy reaches, by bisection over real plays,\n"
    "and star scores at them: the 10th percentile, median and 80th of the scores at\n"
    "a win. --journal DIR writes each play's journal to DIR/level-L-seed-S.json (not\n"
    "for strong plays): its chains are then dragged cell by cell as a finger would, and\n"
    "quillaby-sim --replay plays each again.";

struct BotArguments
{
    // The level files in the order given, or those of --levels by number.
    std::vector<std::filesystem::path> Levels;
    std::filesystem::path LevelsFolder;
    // Empty: the game's own configuration.
    std::filesystem::path Config;
    int Plays = 1000;
    ChainPolicy Policy;
    std::uint32_t Seed = 1;
    int Jobs = 1;
    // Of each powerup the level offers, at the start of every play; 0: none given.
    int Powerups = 0;
    bool Json = false;
    // Set: print this part's plays as JSON instead of the figures.
    std::optional<BotShard> Shard;
    // Set: write the report there.
    std::filesystem::path ReportFolder;
    // Set: the report marks what moved since this earlier figures file.
    std::filesystem::path CompareFile;
    // Set: tune the moves of each level to this win rate instead.
    std::optional<double> TuneTarget;
    // Set: each play's journal is written there (its chains dragged as a finger would).
    std::filesystem::path JournalFolder;
};

// The arguments after "bot", or nothing with a message naming what is wrong.
std::optional<BotArguments> ParseBotArguments(const std::vector<std::string>& args,
                                              std::string& error);

// The level files of a folder ("N.json"), by their number.
std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder);

} // namespace Quillaby::Sim
