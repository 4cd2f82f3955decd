/*
 * Checks that a bot run can be cut into shards and put together again without changing its
 * figures. The dealing of plays is tested directly on BotShard; the rest runs the simulator, saves
 * each shard's JSON to a file and gives the files to bot-merge. Merged output is compared with an
 * unsharded run of the same levels, plays and seed, and only by its "levels", since the job count
 * can differ between them. The last test needs GNU parallel installed.
 */
#include "BotShard.h"

#include "SimFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace
{

using namespace Quillaby::SimTest;
using Quillaby::Sim::BotShard;

const std::string LevelOne = QUILLABY_SOURCE_DIR "/assets/levels/1.json";
const std::string LevelFour = QUILLABY_SOURCE_DIR "/assets/levels/4.json";

TEST(BotShardTest, ParsesOnlyAPartOfAWhole)
{
    const struct
    {
        std::string Text;
        // Empty means the text must be refused. The index counts from 1 up to the whole, so 0/4
        // and 5/4 are out.
        std::optional<std::pair<int, int>> Expected;
    } cases[] = {{"1/1", {{1, 1}}}, {"3/4", {{3, 4}}}, {"4/4", {{4, 4}}}, {"0/4", {}},
                 {"5/4", {}},       {"1/0", {}},       {"1/", {}},        {"/2", {}},
                 {"2", {}},         {"1/2x", {}},      {"-1/2", {}},      {"1/2/3", {}}};
    for (const auto& c : cases)
    {
        const auto shard = BotShard::Parse(c.Text);
        ASSERT_EQ(shard.has_value(), c.Expected.has_value()) << c.Text;
        if (shard)
        {
            EXPECT_EQ(std::pair(shard->Index, shard->Count), *c.Expected) << c.Text;
        }
    }
}

TEST(BotShardTest, TheShardsDealEveryPlayOnceAndEvenly)
{
    for (const int count : {1, 2, 3, 7})
        for (const int levelIndex : {0, 1, 5})
        {
            std::vector<int> all;
            for (int index = 1; index <= count; ++index)
            {
                // Shard indices start at 1 but play numbers at 0.
                const auto numbers = BotShard{index, count}.PlayNumbers(levelIndex, 10);
                // Ten plays over 3 shards give 3 or 4 each, over 7 shards 1 or 2.
                EXPECT_LE(int(numbers.size()), 10 / count + 1) << index << "/" << count;
                EXPECT_GE(int(numbers.size()), 10 / count) << index << "/" << count;
                EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
                all.insert(all.end(), numbers.begin(), numbers.end());
            }
            std::sort(all.begin(), all.end());
            std::vector<int> each(10);
            std::iota(each.begin(), each.end(), 0);
            // Equality with 0 to 9 catches a play left out as well as one dealt twice.
            EXPECT_EQ(all, each) << count << " shards, level " << levelIndex;
        }
}

class BotShardRun : public QuillabySim
{
protected:
    // Thirteen plays do not divide by 2, 3, 4 or 5, so the shards of one split differ in size and
    // a merge that ignored their weights would show.
    const std::vector<std::string> Args{"bot",     "--level", LevelOne, LevelFour,
                                        "--plays", "13",      "--seed", "9"};

    std::vector<std::string> With(std::vector<std::string> more) const
    {
        std::vector<std::string> args = Args;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // The shard's JSON written to a file of the folder; its path.
    std::string Shard(int index, int count, int jobs)
    {
        const SimRun run =
            Run(With({"--shard", Part(index, count), "--jobs", std::to_string(jobs)}));
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        // The dash keeps the slash of 2/3 from naming a folder: shard-2-3.json.
        return WriteFile("shard-" + Part(index, count, '-') + ".json", run.Out);
    }

    static std::string Part(int index, int count, char between = '/')
    {
        return std::to_string(index) + between + std::to_string(count);
    }

    // The "levels" of a whole run's JSON, as printed.
    static std::string FiguresText(const std::string& out)
    {
        // Parsing and dumping again leaves only the values to compare, not the layout of the
        // output.
        return json::parse(out)["levels"].dump();
    }
};

TEST_F(BotShardRun, MergedShardsGiveTheFiguresOfOneRunWhateverTheSplitAndTheJobs)
{
    const SimRun whole = Run(With({"--json"}));
    ASSERT_EQ(whole.ExitCode, 0) << whole.Err;
    const json figures = json::parse(whole.Out);
    ASSERT_EQ(figures["levels"].size(), 2u);
    // Level 1 is won most of the time: the merge has real spreads to get right.
    EXPECT_GT(figures["levels"][0]["win_rate"].get<double>(), 0.5);
    const struct
    {
        int Count;
        int Jobs;
    } splits[] = {{1, 1}, {2, 3}, {3, 1}, {5, 2}};
    for (const auto& split : splits)
    {
        std::vector<std::string> merge{"bot-merge"};
        // Given in any order.
        for (int index = split.Count; index >= 1; --index)
            merge.push_back(Shard(index, split.Count, split.Jobs));
        const SimRun merged = Run(merge);
        ASSERT_EQ(merged.ExitCode, 0) << merged.Err;
        EXPECT_EQ(FiguresText(merged.Out), FiguresText(whole.Out))
            << split.Count << " shards of " << split.Jobs << " jobs";
        // Merging adds up the jobs: 5 shards of 2 jobs report 10.
        EXPECT_EQ(json::parse(merged.Out)["jobs"], split.Count * split.Jobs);
    }
}

TEST_F(BotShardRun, TheStrongPolicysFiguresAreTheSameForAnyJobsAndShards)
{
    const std::vector<std::string> strong{"bot",      "--level", LevelOne, "--plays", "6",
                                          "--policy", "strong",  "--seed", "2"};
    auto args = [&](std::vector<std::string> more)
    {
        std::vector<std::string> all = strong;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const SimRun one = Run(args({"--json"}));
    ASSERT_EQ(one.ExitCode, 0) << one.Err;
    const json figures = json::parse(one.Out)["levels"][0];
    EXPECT_EQ(figures["policy"], "strong");
    // The best plays of the whole cannot be worked out from averages of two shards, which makes
    // this figure a hard case for the merge.
    EXPECT_TRUE(figures.contains("best_5_percent"));
    EXPECT_EQ(FiguresText(Run(args({"--json", "--jobs", "3"})).Out), FiguresText(one.Out));
    std::vector<std::string> merge{"bot-merge"};
    // The character part[0] is the digit before the slash, giving strong-1.json and strong-2.json.
    for (const char* part : {"1/2", "2/2"})
        merge.push_back(WriteFile(std::string("strong-") + part[0] + ".json",
                                  Run(args({"--shard", part, "--jobs", "2"})).Out));
    EXPECT_EQ(FiguresText(Run(merge).Out), FiguresText(one.Out));
}

TEST_F(BotShardRun, MergeRefusesMissingDoubledAndForeignParts)
{
    const std::string first = Shard(1, 3, 1), second = Shard(2, 3, 1), third = Shard(3, 3, 1);
    // A complete run in one part, differing from the others by its seed.
    const SimRun otherSeed = Run(
        {"bot", "--level", LevelOne, LevelFour, "--plays", "13", "--seed", "10", "--shard", "1/1"});
    const std::string foreign = WriteFile("foreign.json", otherSeed.Out);
    const std::string notJson = WriteFile("broken.json", "{\"shard\": ");
    const std::string figures = WriteFile("figures.json", Run(With({"--json"})).Out);
    json outOfRange = json::parse(ReadAll(second));
    outOfRange["shard"]["index"] = 4;
    const std::string fourOfThree = WriteFile("four-of-three.json", outOfRange.dump());
    // The index is still 4 here, so the expected reason shows that a missing field is reported
    // before the range is looked at.
    outOfRange["shard"].erase("plays");
    const std::string noPlays = WriteFile("no-plays.json", outOfRange.dump());
    // The reasons are pieces of the error text. In the third case the shard given twice belongs to
    // the foreign run, while the first run is complete.
    const struct
    {
        std::vector<std::string> Files;
        std::string Reason;
    } cases[] = {
        {{first, third}, "shard 2/3 is missing"},
        {{first, second, second, third}, "shard 2/3 is given twice"},
        {{first, second, third, foreign, foreign}, "shard 1/1 is given twice"},
        {{notJson}, "not JSON"},
        {{first, fourOfThree, third}, "shard 4/3 of 13 plays"},
        {{first, noPlays, third}, "not the JSON of a bot shard"},
        {{figures}, "not the JSON of a bot shard"},
        {{(folder.Path() / "missing.json").string()}, "cannot be read"},
        {{}, "give the JSON files"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args{"bot-merge"};
        args.insert(args.end(), c.Files.begin(), c.Files.end());
        const SimRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 2) << c.Reason;
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
        // A refused merge leaves standard output empty, so no partial figures reach a redirected
        // file.
        EXPECT_TRUE(run.Out.empty()) << c.Reason;
    }
    // A whole run of another seed merges beside this one, level by level.
    const SimRun both = Run({"bot-merge", first, second, third, foreign});
    ASSERT_EQ(both.ExitCode, 0) << both.Err;
    // Two levels from each of two seeds: the same level is not pooled across seeds.
    EXPECT_EQ(json::parse(both.Out)["levels"].size(), 4u);
}

TEST_F(BotShardRun, FourShardsUnderGnuParallelMergeIntoTheUnshardedRun)
{
    ASSERT_EQ(std::system("parallel --version >/dev/null 2>&1"), 0)
        << "GNU parallel is missing: apt-get install parallel";
    const fs::path out = folder.Path();
    // The quoted redirections pass through this shell as plain words, so the shell that parallel
    // starts for each job applies them. Unquoted, they would catch parallel's own output in one
    // file. The {} becomes 1 to 4, and --halt now,fail=1 turns one failed shard into a failed
    // command.
    std::string command = "parallel --will-cite --jobs 4 --halt now,fail=1 '" + SimPath().string() +
                          "' bot --level '" + LevelOne + "' '" + LevelFour +
                          "' --plays 13 --seed 9 --shard {}/4 '>' '" + out.string() +
                          "/part-{}.json' '2>/dev/null' ::: 1 2 3 4";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> merge{"bot-merge"};
    for (int index = 1; index <= 4; ++index)
        merge.push_back((out / ("part-" + std::to_string(index) + ".json")).string());
    const SimRun merged = Run(merge);
    ASSERT_EQ(merged.ExitCode, 0) << merged.Err;
    // The plays and seed in the command above must stay equal to those of Args, from which this
    // whole run is made.
    EXPECT_EQ(FiguresText(merged.Out), FiguresText(Run(With({"--json", "--jobs", "2"})).Out));
}

} // namespace
