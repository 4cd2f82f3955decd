/*
 * Checks a key-value store kept in an SQLite file, using real files in a temporary folder that
 * each test gets for itself. A typical test writes through one SqlitePrefs, lets it close or kills
 * the process that holds it, then opens the same path again, so that what it reads comes from disk
 * and not from memory. Damaged files come from the recipes of DamagedStoreTest, used both as
 * parameters of one recovery test and in a table of expected reasons. Tests that need a crash or a
 * second game fork a child, and waitpid or a pipe tells the parent when to go on.
 */
#include "platform/prefs/SqlitePrefs.h"

#include "platform/prefs/CorruptStoreBackup.h"
#include "platform/prefs/PrefsDatabase.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillaby::Platform
{
namespace
{

class SqlitePrefsTest : public testing::Test
{
protected:
    std::filesystem::path File() const { return folder.Path() / "progress.db"; }

    // Find matches by prefix, so a write-ahead log moved along with its store turns up too;
    // dropping the -wal names leaves one entry for each damaged store.
    std::vector<std::filesystem::path> Backups() const
    {
        std::vector<std::filesystem::path> backups;
        for (const auto& file : folder.Find("progress.db.corrupt-"))
        {
            if (!file.string().ends_with("-wal"))
            {
                backups.push_back(file);
            }
        }
        return backups;
    }

    // A real store file of several pages, closed.
    void WriteRealStore(int keys) const
    {
        SqlitePrefs prefs(File());
        for (int i = 0; i < keys; ++i)
        {
            prefs.SetString("key_" + std::to_string(i), std::string(200, 'a' + char(i % 26)));
        }
    }

    // A child process writes and is killed right after the last call returns.
    void WriteAndGetKilled() const
    {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            SqlitePrefs prefs(File());
            prefs.SetInt("num_coins", 1234);
            prefs.SetString("next_life_time", "-8584035886854775808");
            prefs.DeleteKey("num_coins");
            prefs.SetInt("num_lives", 4);
            // SIGKILL cannot be caught, so no destructor runs: the store is never closed and its
            // write-ahead log stays beside the file. ItsWriteAheadLogGoesWithItAndIsNotReplayed
            // needs that log.
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // Goes to the file through a connection of its own, past SqlitePrefs. sqlite3_open creates a
    // missing file, so the damage recipes can start from nothing, and a store that is open at the
    // time can be changed under its owner.
    void RunSql(const char* sql) const
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    TempFolder folder;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopening)
{
    {
        SqlitePrefs prefs(File());
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetInt("num_coins", 250);
        prefs.SetString("next_life_time", "-8584035886854775808");
        // The string replaces the integer under the same key, type included: afterwards GetInt
        // gives the default -1, although the text 3 would parse as a number.
        prefs.SetInt("level_stars_1", 3);
        prefs.SetString("level_stars_1", "3");
        prefs.SetInt("level_stars_2", 1);
        prefs.DeleteKey("level_stars_2");
    }
    // Bytes 18 and 19 of a database file are 2 when it is in WAL mode.
    const auto header = ReadBytes(File());
    ASSERT_GE(header.size(), 20u);
    EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);

    const SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("num_coins"), 250);
    EXPECT_EQ(reopened.GetString("next_life_time"), "-8584035886854775808");
    EXPECT_EQ(reopened.GetString("level_stars_1"), "3");
    EXPECT_EQ(reopened.GetInt("level_stars_1", -1), -1);
    EXPECT_FALSE(reopened.HasKey("level_stars_2"));
    EXPECT_EQ(reopened.RecoveryNotice(), "");
}

TEST_F(SqlitePrefsTest, AWriteIsOnDiskWhenTheCallReturns)
{
    WriteAndGetKilled();

    const SqlitePrefs reopened(File());
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_FALSE(reopened.HasKey("num_coins"));
    EXPECT_EQ(reopened.GetInt("num_lives"), 4);
    EXPECT_EQ(reopened.GetString("next_life_time"), "-8584035886854775808");
}

TEST_F(SqlitePrefsTest, ABatchOfWritesAndDeletesReachesTheFileWhole)
{
    SqlitePrefs prefs(File());
    prefs.SetInt("colors", 9);
    prefs.SetInt("color_5", 1);
    EXPECT_TRUE(prefs.Apply(PrefsBatch()
                                .SetInt("colors", 3)
                                .SetInt("color_0", 2)
                                .SetString("color_1", "4")
                                .DeleteKey("color_5")
                                .DeleteKey("missing")));
    EXPECT_FALSE(prefs.HasKey("color_5")) << "the run sees the batch at once";
    // prefs is still open here, so these values reached the file through Apply itself and not
    // through closing.
    const SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("colors"), 3);
    EXPECT_EQ(reopened.GetInt("color_0"), 2);
    EXPECT_EQ(reopened.GetString("color_1"), "4");
    EXPECT_FALSE(reopened.HasKey("color_5"));
}

// Each method leaves one kind of damaged store at File(). They are public because the parameter
// list and the table of reasons take their addresses from outside the class.
class DamagedStoreTest : public SqlitePrefsTest
{
public:
    void Garbage() const { WriteBytes(File(), "this is not a database, just some text\n"); }
    // Cuts a store in the middle of its third 4096-byte page: 2 * 4096 + 100 = 8292 bytes stay, so
    // the header and the first pages are still genuine.
    void Truncated() const
    {
        WriteRealStore(100);
        const auto bytes = ReadBytes(File());
        ASSERT_GT(bytes.size(), 3 * 4096u);
        WriteBytes(File(), bytes.substr(0, 2 * 4096 + 100));
    }
    void OtherTable() const { RunSql("CREATE TABLE scores (player TEXT, points INTEGER)"); }
    void OtherColumns() const { RunSql("CREATE TABLE prefs (key TEXT PRIMARY KEY, data BLOB)"); }
    void NoPrimaryKey() const { RunSql("CREATE TABLE prefs (key TEXT, value, type INTEGER)"); }
    // The table itself is exactly ours here and in the next two, so the one extra object is what
    // must give the store away.
    void ExtraTrigger() const
    {
        RunSql((std::string(OurTable) + "; CREATE TRIGGER wipe AFTER INSERT ON prefs "
                                        "BEGIN DELETE FROM prefs; END")
                   .c_str());
    }
    void ExtraView() const
    {
        RunSql((std::string(OurTable) + "; CREATE VIEW every AS SELECT * FROM prefs").c_str());
    }
    void ExtraIndex() const
    {
        RunSql((std::string(OurTable) + "; CREATE INDEX by_value ON prefs (value)").c_str());
    }

    static constexpr const char* OurTable =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, type INTEGER NOT NULL)";
};

using Damage = void (DamagedStoreTest::*)() const;

class DamagedStoreCaseTest : public DamagedStoreTest, public testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedStoreCaseTest, IsMovedAsideAndAFreshStoreStarts)
{
    (this->*GetParam())();
    // Read before the store is opened, so the comparison shows that inspecting and moving the file
    // changes no byte of it.
    const auto original = ReadBytes(File());
    {
        SqlitePrefs prefs(File());
        ASSERT_EQ(Backups().size(), 1u);
        const auto backup = Backups().front();
        EXPECT_EQ(ReadBytes(backup), original);
        EXPECT_NE(prefs.RecoveryNotice().find(backup.filename().string()), std::string::npos);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_FALSE(prefs.HasKey("key_0"));
        prefs.SetInt("num_coins", 7);
    }
    const SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("num_coins"), 7);
    EXPECT_EQ(reopened.RecoveryNotice(), "");
    EXPECT_EQ(Backups().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreCaseTest,
    testing::Values(&DamagedStoreTest::Garbage, &DamagedStoreTest::Truncated,
                    &DamagedStoreTest::OtherTable, &DamagedStoreTest::OtherColumns,
                    &DamagedStoreTest::NoPrimaryKey, &DamagedStoreTest::ExtraTrigger,
                    &DamagedStoreTest::ExtraView, &DamagedStoreTest::ExtraIndex));

TEST_F(DamagedStoreTest, TheReasonNamesWhatIsWrong)
{
    const struct
    {
        Damage Make;
        std::string Reason;
    } cases[] = {
        {&DamagedStoreTest::Garbage, "cannot read it: file is not a database"},
        {&DamagedStoreTest::OtherTable, "it holds the table \"scores\", which is not ours"},
        {&DamagedStoreTest::OtherColumns,
         "its prefs table has the columns key TEXT PRIMARY KEY, data BLOB; expected key TEXT "
         "PRIMARY KEY NOT NULL, value, type INTEGER NOT NULL"},
        {&DamagedStoreTest::NoPrimaryKey,
         "its prefs table has the columns key TEXT, value, type INTEGER; expected"},
        {&DamagedStoreTest::ExtraTrigger, "it holds the trigger \"wipe\", which is not ours"},
        {&DamagedStoreTest::ExtraView, "it holds the view \"every\", which is not ours"},
        {&DamagedStoreTest::ExtraIndex, "it holds the index \"by_value\", which is not ours"},
    };
    for (const auto& [make, reason] : cases)
    {
        // Each recipe needs an empty place: CREATE TABLE prefs would fail on the table left by the
        // round before. Removing a file that is not there is no error, so the first round passes
        // too.
        std::filesystem::remove(File());
        (this->*make)();
        // Asked directly, because the status and the exact reason are what counts here. It is
        // declared inside the loop so that it closes before the next round removes the file.
        PrefsDatabase database;
        EXPECT_EQ(database.Open(File()), PrefsDatabase::OpenStatus::Damaged) << reason;
        // rfind from position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(database.Problem().rfind(reason, 0), 0u) << database.Problem();
    }
}

TEST_F(SqlitePrefsTest, ALinkToAMissingFileIsMovedAsideNotFollowed)
{
    const auto target = folder.Path() / "elsewhere" / "progress.db";
    // The target's folder must exist: SQLite could then create the file through the link, and only
    // a store that refuses to follow it passes.
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_symlink(target, File());
    {
        SqlitePrefs prefs(File());
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_NE(prefs.RecoveryNotice(), "");
        prefs.SetInt("num_coins", 3);
    }
    EXPECT_FALSE(std::filesystem::exists(target)) << "the store stays in the data folder";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
    const auto backups = folder.Find("progress.db.corrupt-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(backups.front()));
    EXPECT_EQ(SqlitePrefs(File()).GetInt("num_coins"), 3);
}

// Two games on one damaged store: the first recovers it and plays; the second,
// started meanwhile, must leave the store alone.
TEST_F(DamagedStoreTest, ASecondGameOnTheStoreIsRefusedAndLosesNothingOfTheFirst)
{
    Garbage();
    // The child writes a byte to ready once its first 50 keys are in; the parent writes one to go
    // when the second game has come and gone. Without them the two openings could happen in either
    // order.
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0)
    {
        SqlitePrefs prefs(File());
        for (int i = 0; i < 50; ++i)
            prefs.SetInt("before_" + std::to_string(i), i);
        char byte = 1;
        bool ok = write(ready[1], &byte, 1) == 1 && read(go[0], &byte, 1) == 1;
        for (int i = 0; ok && i < 50; ++i)
            prefs.SetInt("after_" + std::to_string(i), i);
        // _exit ends the child on the spot. Returning would run the fixture's teardown and delete
        // the folder the parent still uses. The status carries the result, since the child's own
        // expectations would not reach the parent.
        _exit(ok && prefs.IsPersistent() ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    {
        SqlitePrefs second(File());
        EXPECT_TRUE(second.IsInUseElsewhere());
        EXPECT_FALSE(second.IsPersistent());
        // Stays in the second game's memory: before_0 must still read 0 at the end, not 99.
        second.SetInt("before_0", 99);
    }
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(Backups().size(), 1u) << "only the first game moved the damaged file";
    const SqlitePrefs reopened(File());
    EXPECT_FALSE(reopened.IsInUseElsewhere());
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(reopened.GetInt("before_" + std::to_string(i), -1), i);
        EXPECT_EQ(reopened.GetInt("after_" + std::to_string(i), -1), i);
    }
    for (int end : {ready[0], ready[1], go[0], go[1]})
        close(end);
}

TEST_F(DamagedStoreTest, ItsWriteAheadLogGoesWithItAndIsNotReplayed)
{
    WriteAndGetKilled();
    const auto log = ReadBytes(File().string() + "-wal");
    ASSERT_FALSE(log.empty());
    // Only the main file is replaced; the log of the killed process stays next to it.
    Garbage();

    const SqlitePrefs prefs(File());
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_EQ(ReadBytes(Backups().front()), "this is not a database, just some text\n");
    EXPECT_TRUE(ReadBytes(Backups().front().string() + "-wal") == log);
    EXPECT_FALSE(prefs.HasKey("num_lives"));
    EXPECT_FALSE(prefs.HasKey("next_life_time"));
}

TEST_F(DamagedStoreTest, AnEarlierBackupIsNeverOverwritten)
{
    Garbage();
    {
        const SqlitePrefs first(File());
    }
    // The two recoveries can fall within the same second, where the time in the name alone would
    // not tell the backups apart.
    WriteBytes(File(), "second damaged file");
    const SqlitePrefs second(File());

    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(backups[0]), ReadBytes(backups[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], "second damaged file");
    EXPECT_EQ(contents[1], "this is not a database, just some text\n");
}

TEST_F(SqlitePrefsTest, ABatchIsOnDiskWholeWhenTheCallReturns)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        SqlitePrefs prefs(File());
        prefs.Apply(PrefsBatch().SetInt("num_coins", 1100).SetString("paid_purchase_t1", "p"));
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("num_coins"), 1100);
    EXPECT_EQ(reopened.GetString("paid_purchase_t1"), "p");
}

TEST_F(SqlitePrefsTest, ABatchThatFailsHalfwayLeavesTheFileAsItWas)
{
    {
        SqlitePrefs prefs(File());
        prefs.SetInt("num_coins", 100);
    }
    {
        SqlitePrefs prefs(File());
        // A second write refused while the store is open (a store holding a
        // trigger is not opened at all).
        RunSql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // The row for num_coins goes in first and the trigger then aborts the one for refused, so
        // the whole batch has to be undone: the file keeps 100.
        EXPECT_FALSE(prefs.Apply(PrefsBatch().SetInt("num_coins", 600).SetInt("refused", 1)));
        // A later batch that succeeds must not carry the failed 600 along; the last check still
        // finds 100.
        EXPECT_TRUE(prefs.Apply(PrefsBatch().SetInt("num_lives", 3)));
        // This run still sees what it wrote, as with any write that missed the file.
        EXPECT_EQ(prefs.GetInt("num_coins"), 600);
        // The next opening would take the trigger for damage and move the store aside.
        RunSql("DROP TRIGGER refuse");
    }
    SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.GetInt("num_coins"), 100);
    EXPECT_FALSE(reopened.HasKey("refused"));
}

TEST_F(SqlitePrefsTest, BackupNamesCarryTheLocalTimeAndNeverCollide)
{
    const DateTime now(2026, 12, 23, 9, 30, 0, DateTime::Kind::Local);
    const auto first = CorruptStoreBackup::ChooseName(File(), now);
    EXPECT_EQ(first, folder.Path() / "progress.db.corrupt-20261223-093000");
    WriteBytes(first, "taken");
    const auto second = CorruptStoreBackup::ChooseName(File(), now);
    EXPECT_EQ(second, folder.Path() / "progress.db.corrupt-20261223-093000-2");
    // A free store name is not enough: the log of an earlier backup already occupies the -2 name
    // with -wal added, so the choice moves on to -3.
    WriteBytes(second.string() + "-wal", "log taken");
    EXPECT_EQ(CorruptStoreBackup::ChooseName(File(), now),
              folder.Path() / "progress.db.corrupt-20261223-093000-3");
}

TEST_F(SqlitePrefsTest, AnUnwritableFolderFallsBackToMemory)
{
    // A plain file in place of a parent folder makes creation fail for every user, even root, whom
    // permission bits would not stop.
    WriteBytes(folder.Path() / "file", "a file, not a folder");
    SqlitePrefs prefs(folder.Path() / "file" / "quillaby" / "progress.db");

    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_NE(prefs.RecoveryNotice(), "");
    prefs.SetInt("num_coins", 5);
    EXPECT_EQ(prefs.GetInt("num_coins"), 5);
    EXPECT_EQ(ReadBytes(folder.Path() / "file"), "a file, not a folder");
}

TEST_F(SqlitePrefsTest, AFileThatCannotBeOpenedIsLeftAlone)
{
    // A directory of that name cannot be opened as a database. That does not count as damage, so
    // nothing is moved.
    std::filesystem::create_directories(File() / "inside");
    SqlitePrefs prefs(File());

    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_NE(prefs.RecoveryNotice(), "");
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(std::filesystem::is_directory(File() / "inside"));
}

// Puts an environment variable back when the scope ends, so that a test which changes it does not
// leak into those that follow in the same process.
class EnvironmentScope
{
public:
    explicit EnvironmentScope(const char* name) : name(name)
    {
        if (const char* value = std::getenv(name))
        {
            previous = value;
        }
    }
    ~EnvironmentScope() { Set(previous ? previous->c_str() : nullptr); }

    void Set(const char* value) const { value ? setenv(name, value, 1) : unsetenv(name); }

private:
    const char* name;
    // Empty when the variable was unset, which is not the same as set to an empty string; the
    // destructor then unsets it again.
    std::optional<std::string> previous;
};

TEST_F(SqlitePrefsTest, DefaultFileIsInThePlayersDataFolder)
{
    const EnvironmentScope dataHome("XDG_DATA_HOME");
    const EnvironmentScope home("HOME");
    home.Set("/home/player");

    dataHome.Set("/data");
    EXPECT_EQ(SqlitePrefs::DefaultFile(), std::filesystem::path("/data/quillaby/progress.db"));
    // A relative path does not count, and the folder under HOME is used as if the variable were
    // unset.
    dataHome.Set("relative/data");
    EXPECT_EQ(SqlitePrefs::DefaultFile(),
              std::filesystem::path("/home/player/.local/share/quillaby/progress.db"));
    dataHome.Set(nullptr);
    EXPECT_EQ(SqlitePrefs::DefaultFile(),
              std::filesystem::path("/home/player/.local/share/quillaby/progress.db"));
    home.Set(nullptr);
    EXPECT_FALSE(SqlitePrefs::DefaultFile().has_value());
    EXPECT_FALSE(SqlitePrefs().IsPersistent());

    // HOME is still unset, so the default file can come only from this variable.
    dataHome.Set(folder.Path().c_str());
    SqlitePrefs prefs;
    EXPECT_TRUE(prefs.IsPersistent());
    prefs.SetInt("num_lives", 5);
    EXPECT_EQ(SqlitePrefs(folder.Path() / "quillaby" / "progress.db").GetInt("num_lives"), 5);
}

} // namespace
} // namespace Quillaby::Platform
