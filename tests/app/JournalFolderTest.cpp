/*
 * Checks how play journals are kept on disk: how many remain, that they read back as written, what
 * happens when the folder cannot be made, and where the default folder lies. A journal comes from
 * a real headless play, caught through the game's sink, and is then handed to a JournalFolder.
 * Files are looked at only after that object is destroyed or flushed.
 */
#include "app/JournalFolder.h"

#include "app/HeadlessGame.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>
#include <optional>

namespace Quillaby
{
namespace
{

using ::testing::ElementsAre;

// The journal of a real play of level 1: one chain and its cascade.
PlayJournal RecordedPlay()
{
    // The sink writes here through a reference, so this must outlive the game declared in the
    // inner scope.
    std::optional<PlayJournal> kept;
    HeadlessGame::Options options;
    options.JournalSink = [&kept](PlayJournal journal) { kept = std::move(journal); };
    {
        HeadlessGame game(options);
        game.StartLevelNumber(1);
        game.DragAcross({{0, 3}, {1, 3}, {2, 3}});
        game.Settle();
    }
    EXPECT_TRUE(kept) << "a play that ends hands its journal over";
    // A missing journal becomes an empty one, which the caller rejects by checking its frames.
    return kept.value_or(PlayJournal{});
}

// Returns the file names cut down to "-level-N.json", in the order of the full names. Sorting
// comes before cutting, so the part in front of "-level-" decides the order. A name without that
// marker makes substr throw, which fails the test.
std::vector<std::string> LevelsOfFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (std::string& name : names)
        name = name.substr(name.find("-level-"));
    return names;
}

TEST(JournalFolderTest, KeepsTheLastPlaysReadableAndDropsTheOldest)
{
    TempFolder temp;
    const PlayJournal play = RecordedPlay();
    ASSERT_FALSE(play.Frames.empty());
    const auto folder = temp.Path() / "state" / "quillaby" / "plays";
    {
        // With a limit of 3 and levels 1 to 5 added in turn, 1 and 2 are dropped and 3, 4 and 5
        // remain.
        JournalFolder journals(folder, 3);
        for (int level = 1; level <= 5; ++level)
        {
            PlayJournal numbered = play;
            numbered.Level.Number = level;
            journals.Add(std::move(numbered));
        }
    }
    EXPECT_THAT(LevelsOfFiles(folder),
                ElementsAre("-level-3.json", "-level-4.json", "-level-5.json"));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::string error;
        const auto read = PlayJournal::Load(entry.path(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->Frames, play.Frames);
        EXPECT_EQ(read->End, play.End);
        EXPECT_EQ(read->Marks.size(), play.Marks.size());
    }
}

TEST(JournalFolderTest, AFolderThatCannotBeMadeLosesTheJournalNotThePlay)
{
    TempFolder temp;
    const auto blocked = temp.Path() / "plays";
    // A regular file stands at this path, so no folder can be created beneath it.
    std::ofstream(blocked) << "a file where the folder would be";
    PlayJournal play = RecordedPlay();
    ::testing::internal::CaptureStderr();
    {
        JournalFolder journals(blocked / "inner");
        journals.Add(std::move(play));
        // Flushed before the captured stderr is read, so that the message about the failed write
        // is in it.
        journals.Flush();
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, ::testing::HasSubstr("the journal of the play could not be written to"));
    EXPECT_THAT(told, ::testing::HasSubstr((blocked / "inner").string()));
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked));
}

TEST(JournalFolderTest, TheFolderFollowsTheStateHome)
{
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards the old pointers serve only to tell an unset variable from an empty one.
    const std::string state = savedState ? savedState : "";
    const std::string home = savedHome ? savedHome : "";
    // A relative state home is passed over in favour of HOME, just like an unset one. With no
    // state home and an empty HOME there is no folder at all.
    const struct
    {
        const char* State;
        const char* Home;
        std::optional<std::filesystem::path> Folder;
    } cases[] = {
        {"/srv/state", "/home/p", "/srv/state/quillaby/plays"},
        {"relative/state", "/home/p", "/home/p/.local/state/quillaby/plays"},
        {nullptr, "/home/p", "/home/p/.local/state/quillaby/plays"},
        {nullptr, "", std::nullopt},
    };
    for (const auto& each : cases)
    {
        if (each.State)
            setenv("XDG_STATE_HOME", each.State, 1);
        else
            unsetenv("XDG_STATE_HOME");
        setenv("HOME", each.Home, 1);
        EXPECT_EQ(JournalFolder::DefaultFolder(), each.Folder) << (each.State ? each.State : "-");
    }
    // A variable that was unset before is unset again rather than left empty, so later tests in
    // this process see the same environment.
    savedState ? setenv("XDG_STATE_HOME", state.c_str(), 1) : unsetenv("XDG_STATE_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

} // namespace
} // namespace Quillaby
