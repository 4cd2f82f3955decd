#pragma once

#include "platform/prefs/IPrefs.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/StoreLock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Quillaby::Platform
{

// The player's progress on disk, in an SQLite file: each write is on disk when
// the call returns, so a crash or a kill loses nothing already set. Reads are
// served from a copy in memory.
//
// A file that is not a usable store (garbage, truncated, another shape) is
// moved aside to <file>.corrupt-<date>-<time> and a fresh store starts; when
// the file cannot be written at all (a read-only or full disk), what it holds
// is read and the store lives in memory for this run, the file untouched.
// Either way the player is told once through RecoveryNotice() and a message on
// stderr, and the game goes on. A write that fails later is kept in memory and
// tried again with the next one; the player is told once a run
// (TakeSaveFailureNotice). One game at a time uses a store: a lock beside it is
// taken before anything else and held while the store lives; a store whose
// lock cannot be taken is not used at all (IsInUseElsewhere, LockRefusal).
class SqlitePrefs final : public IPrefs
{
public:
    // progress.db in the player's data folder ($XDG_DATA_HOME/quillaby, by
    // default ~/.local/share/quillaby), created when missing.
    SqlitePrefs();
    explicit SqlitePrefs(const std::filesystem::path& file);

    // The player's data folder's store file; no value when neither
    // XDG_DATA_HOME (absolute) nor HOME is set.
    static std::optional<std::filesystem::path> DefaultFile();

    bool HasKey(std::string_view key) const override;
    Kind KindOf(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    // A store that lives in memory only (see RecoveryNotice) answers true:
    // nothing better can be had this run.
    bool Apply(const PrefsBatch& batch) override;

    // False when the store lives in memory only.
    bool IsPersistent() const { return database.IsOpen(); }

    // Another game holds the store: this one neither read nor touched it and
    // lives in memory; a game must not play on like that.
    bool IsInUseElsewhere() const { return inUseElsewhere; }
    // Why the lock could not be taken for another reason (a folder in its
    // place); empty when it was. A game must not play on like that either.
    const std::string& LockRefusal() const { return lockRefusal; }

    // What the player should be told about the store (a damaged file replaced,
    // progress that cannot be saved); empty when all is well.
    const std::string& RecoveryNotice() const { return notice; }

    // What the player should be told about the first write of this run that
    // did not reach the file, once: empty before it and after it was taken.
    std::string TakeSaveFailureNotice();

private:
    void OpenFile(const std::filesystem::path& file);
    bool RecoverDamagedFile(const std::filesystem::path& file);
    void FallBackToMemory(const std::string& reason);
    void ReadWithoutWriting(const std::filesystem::path& file, const std::string& reason);
    void ReportWriteFailure(const PrefsBatch& batch);

    // Before the database: it is released after the database is closed.
    StoreLock lock;
    bool inUseElsewhere = false;
    std::string lockRefusal;
    PrefsDatabase database;
    InMemoryPrefs values;
    std::string notice;
    // Writes that missed the file, written again ahead of the next batch.
    PrefsBatch unsaved;
    bool saveFailureTold = false;
    std::string saveFailureNotice;
};

} // namespace Quillaby::Platform
