/*
 * Moves journals from the caller to disk through a queue served by one worker thread. Add queues a
 * journal under the mutex and returns; Work takes them out in order, writes each with the mutex
 * released and then trims the folder. The same condition variable wakes the worker for new
 * journals and Flush for finished ones, so every signal goes to all waiters.
 */
#include "app/JournalFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <vector>

namespace Quillaby
{

namespace
{

// UTC time in fixed-width fields, so sorting by name sorts by time. The sequence number separates
// journals written in the same millisecond: millisecond 7, sequence 3 and level 12 end the name
// with "-007-003-level-12.json".
std::string FileName(int level, int sequence)
{
    const auto now = std::chrono::system_clock::now();
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return fmt::format("{:%Y%m%d-%H%M%S}-{:03}-{:03}-level-{}.json",
                       fmt::gmtime(std::chrono::system_clock::to_time_t(now)), millis,
                       sequence % 1000, level);
}

void RemoveOldest(const std::filesystem::path& folder, std::size_t keep)
{
    std::error_code ignored;
    std::vector<std::filesystem::path> journals;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            journals.push_back(entry.path());
    if (journals.size() <= keep)
        return;
    std::sort(journals.begin(), journals.end());
    // With 52 journals and a keep of 50, indexes 0 and 1 are removed: the two that sort first.
    for (std::size_t i = 0; i + keep < journals.size(); ++i)
        std::filesystem::remove(journals[i], ignored);
}

} // namespace

std::optional<std::filesystem::path> JournalFolder::DefaultFolder()
{
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome && std::filesystem::path(stateHome).is_absolute())
        return std::filesystem::path(stateHome) / "quillaby" / "plays";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "quillaby" / "plays";
    return std::nullopt;
}

// The worker is the last member, so its thread starts when the mutex, queue and flags it uses
// already exist.
JournalFolder::JournalFolder(std::filesystem::path folder, std::size_t keep)
    : folder(std::move(folder)), keep(keep), worker([this] { Work(); })
{
}

JournalFolder::~JournalFolder()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void JournalFolder::Add(PlayJournal journal)
{
    {
        std::lock_guard lock(mutex);
        waiting.push_back(std::move(journal));
    }
    changed.notify_all();
}

void JournalFolder::Flush()
{
    std::unique_lock lock(mutex);
    // The queue is already empty while the last journal is being written, hence the second
    // condition.
    changed.wait(lock, [this] { return waiting.empty() && !writing; });
}

void JournalFolder::Work()
{
    std::unique_lock lock(mutex);
    for (;;)
    {
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        // Awake with nothing waiting means stopping; journals still queued at destruction are
        // written first.
        if (waiting.empty())
            return;
        PlayJournal journal = std::move(waiting.front());
        waiting.pop_front();
        writing = true;
        lock.unlock();
        Write(journal);
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

void JournalFolder::Write(const PlayJournal& journal)
{
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    const auto file = folder / FileName(journal.Level.Number, written++);
    const std::string error = failed ? failed.message() : journal.Save(file);
    if (!error.empty())
    {
        std::fprintf(stderr, "quillaby: the journal of the play could not be written to %s: %s\n",
                     file.string().c_str(), error.c_str());
        return;
    }
    RemoveOldest(folder, keep);
}

} // namespace Quillaby
