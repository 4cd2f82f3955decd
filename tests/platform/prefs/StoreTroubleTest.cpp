/*
 * Puts a SqlitePrefs store into situations where it can't lock, write or make sense of its file,
 * and checks what the player keeps and is told. Faults are made from outside: something odd at the
 * lock's path, SQL triggers that abort inserts, a tiny disk mounted in a child process, and rows
 * of the wrong type. Most tests then open a further store on the same file, because the first
 * one's values may live in memory alone.
 */
#include "platform/prefs/SqlitePrefs.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillaby::Platform
{
namespace
{

// Stores in trouble: a lock that cannot be taken, a disk that takes no
// writes, a write refused while the game plays.
class StoreTroubleTest : public testing::Test
{
protected:
    std::filesystem::path File() const { return folder.Path() / "progress.db"; }

    // Works through a connection of its own, past SqlitePrefs and its lock file, so it can change
    // the database while a test still holds a store open on it.
    void RunSql(const char* sql) const
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // Writes the values that later checks expect to find. The store is local, so it is destroyed
    // before the caller opens the file again or remounts the disk.
    void StoreProgress() const
    {
        SqlitePrefs prefs(File());
        prefs.Apply(PrefsBatch()
                        .SetInt("num_coins", 1234)
                        .SetInt("next_level", 4)
                        .SetInt("level_stars_3", 3));
    }

    // Runs `check` in a child with `folder` as a small tmpfs of its own (made
    // read-only after `prepare` ran on it when asked); its failures are the
    // child's exit code. Skipped where mounts are not allowed.
    void OnOwnDisk(bool readOnly, const std::function<void()>& prepare,
                   const std::function<bool()>& check)
    {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            // The child gets a mount namespace of its own, and the private remount of "/" keeps
            // the tmpfs from spreading back to the parent's. Without that second step the mount
            // could show up outside the test.
            const bool mounted =
                unshare(CLONE_NEWNS) == 0 &&
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256k") == 0;
            if (!mounted)
                _exit(77);
            prepare();
            // The kernel refuses a read-only remount while a file there is open for writing, so
            // prepare must have closed its files by now.
            if (readOnly && mount(nullptr, folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY,
                                  nullptr) != 0)
                _exit(78);
            // _exit ends the child without running the destructors and exit handlers it inherited,
            // which would otherwise delete the parent's folder or report test results twice.
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Skipping returns from this helper only; a caller's loop goes on to its next case.
        if (WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "no mount namespace here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
    }

    TempFolder folder;
};

TEST_F(StoreTroubleTest, ALockThatCannotBeTakenRefusesTheStoreWithTheReason)
{
    const struct
    {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Make;
    } cases[] = {
        {"a folder", [](const auto& lock) { std::filesystem::create_directory(lock); }},
        {"a dangling link",
         [](const auto& lock) { std::filesystem::create_symlink("/nonexistent/lock", lock); }},
        {"a link to a file",
         [this](const auto& lock)
         {
             folder.Write("elsewhere", "");
             std::filesystem::create_symlink(folder.Path() / "elsewhere", lock);
         }},
    };
    StoreProgress();
    const auto lock = File().string() + ".lock";
    for (const auto& c : cases)
    {
        // Clears the path for the next obstacle. For a link this removes the link itself and not
        // the file it points to.
        std::filesystem::remove_all(lock);
        c.Make(lock);
        SqlitePrefs second(File());
        EXPECT_FALSE(second.LockRefusal().empty()) << c.Name;
        EXPECT_NE(second.LockRefusal().find("progress.db.lock"), std::string::npos) << c.Name;
        // A lock that can't be made differs from one that another process holds, and the two must
        // be reported apart.
        EXPECT_FALSE(second.IsInUseElsewhere()) << c.Name;
        EXPECT_FALSE(second.IsPersistent()) << c.Name << ": never written";
    }
    std::filesystem::remove_all(lock);
    EXPECT_EQ(SqlitePrefs(File()).GetInt("num_coins"), 1234);
}

TEST_F(StoreTroubleTest, ARefusedWriteIsToldOnceAndTriedAgainWithTheNextOne)
{
    SqlitePrefs prefs(File());
    prefs.SetInt("num_lives", 5);
    // The trigger aborts each insert into the table, which stands in for a failing disk while the
    // connection itself stays usable.
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(prefs.TakeSaveFailureNotice(), "");

    EXPECT_FALSE(prefs.Apply(PrefsBatch().SetInt("next_level", 2).SetInt("level_stars_1", 2)));
    const std::string notice = prefs.TakeSaveFailureNotice();
    EXPECT_NE(notice.find("Your progress can't be saved right now"), std::string::npos) << notice;
    EXPECT_EQ(prefs.TakeSaveFailureNotice(), "") << "taken once";
    // This write fails too, but the notice was already handed out, so the player isn't told again.
    prefs.SetInt("num_coins", 10);
    EXPECT_EQ(prefs.TakeSaveFailureNotice(), "") << "told once a run";
    EXPECT_EQ(prefs.GetInt("next_level"), 2) << "the run goes on with it";

    RunSql("DROP TRIGGER refuse");
    // A batch of one key also carries the three values refused before it, and the store opened
    // next must find all four in the file.
    EXPECT_TRUE(prefs.Apply(PrefsBatch().SetInt("num_lives", 4)));
    const SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("next_level"), 2) << "the missed writes went with the next";
    EXPECT_EQ(reopened.GetInt("level_stars_1"), 2);
    EXPECT_EQ(reopened.GetInt("num_coins"), 10);
    EXPECT_EQ(reopened.GetInt("num_lives"), 4);
}

TEST_F(StoreTroubleTest, AWriteThatStillFailsDoesNotHoldBackTheNextBatch)
{
    SqlitePrefs prefs(File());
    // Only one key is refused here. Its retry keeps failing, yet the following batch must be saved
    // and reported as a success, so a single bad value can't block later progress.
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
           "BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(prefs.Apply(PrefsBatch().SetInt("refused", 1)));
    EXPECT_TRUE(prefs.Apply(PrefsBatch().SetInt("num_coins", 7)));
    RunSql("DROP TRIGGER refuse");
    EXPECT_EQ(SqlitePrefs(File()).GetInt("num_coins"), 7);
}

TEST_F(StoreTroubleTest, AReadOnlyOrFullDiskIsReadAndThePlayerTold)
{
    const struct
    {
        const char* Name;
        bool ReadOnly;
        bool Fill;
    } cases[] = {
        {"read-only", true, false},
        {"full", false, true},
    };
    for (const auto& c : cases)
    {
        OnOwnDisk(
            c.ReadOnly,
            [&]
            {
                // The progress has to be stored before the disk fills up. The filler grows until
                // the 256k tmpfs has no room left, which ends cat with an error that is expected
                // and hidden.
                StoreProgress();
                // Whatever is left of the disk, taken.
                if (c.Fill)
                    std::system(("cat /dev/zero > '" + (folder.Path() / "filler").string() +
                                 "' 2>/dev/null")
                                    .c_str());
            },
            [&]
            {
                SqlitePrefs prefs(File());
                prefs.SetInt("num_coins", 5);
                const bool ok = prefs.GetInt("next_level") == 4 &&
                                prefs.GetInt("level_stars_3") == 3 &&
                                prefs.RecoveryNotice().find("can't be saved") != std::string::npos;
                // The new value 5 lives in memory for this run, while a second store still reads
                // 1234 from the file.
                const bool untouched = SqlitePrefs(File()).GetInt("num_coins") == 1234;
                // Checks in the child don't reach the parent's googletest, so the details go to
                // stderr and only the exit code travels back.
                if (!ok || !untouched)
                    std::fprintf(stderr, "%s: level %d, stars %d, notice \"%s\", untouched %d\n",
                                 c.Name, prefs.GetInt("next_level"), prefs.GetInt("level_stars_3"),
                                 prefs.RecoveryNotice().c_str(), untouched);
                return ok && untouched && prefs.GetInt("num_coins") == 5;
            });
    }
}

TEST_F(StoreTroubleTest, AStoredNumberThatIsNotAnIntegerReadsAsAbsent)
{
    StoreProgress();
    // SQLite lets a column hold values of other types, so text, NULL, a blob and a fraction can
    // all be stored where a number belongs. Only level_stars_3 gets a proper integer.
    RunSql("INSERT OR REPLACE INTO prefs VALUES ('num_lives', 'many', 0), ('num_coins', NULL, 0), "
           "('level_stars_1', x'03', 0), ('level_stars_2', 3.7, 0), ('level_stars_3', 2, 0)");
    // The complaints are printed while the store loads, so capturing has to start before it is
    // opened.
    testing::internal::CaptureStderr();
    const SqlitePrefs prefs(File());
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* key : {"num_lives", "num_coins", "level_stars_1", "level_stars_2"})
    {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
        EXPECT_NE(said.find(std::string("\"") + key + "\""), std::string::npos) << said;
    }
    EXPECT_EQ(prefs.GetInt("level_stars_3"), 2);
    EXPECT_EQ(prefs.GetInt("next_level"), 4);
}

} // namespace
} // namespace Quillaby::Platform
