#pragma once

#include "app/PlayJournal.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace Quillaby
{

// Keeps the journals of the last plays in a folder, one file each, named by
// the moment the play ended (so names sort by age), the oldest beyond Keep
// removed. Files are written on a thread of its own: a play's end hands its
// journal over and goes on at once. A write that fails is told on stderr.
class JournalFolder
{
public:
    static constexpr std::size_t Keep = 50;

    // $XDG_STATE_HOME/quillaby/plays, else ~/.local/state/quillaby/plays;
    // none without either.
    static std::optional<std::filesystem::path> DefaultFolder();

    explicit JournalFolder(std::filesystem::path folder, std::size_t keep = Keep);
    // Waits for the journals handed over to be written.
    ~JournalFolder();
    JournalFolder(const JournalFolder&) = delete;
    JournalFolder& operator=(const JournalFolder&) = delete;

    void Add(PlayJournal journal);
    // Blocks until every journal handed over so far is written (for tests).
    void Flush();

private:
    void Work();
    void Write(const PlayJournal& journal);

    std::filesystem::path folder;
    std::size_t keep;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<PlayJournal> waiting;
    bool writing = false;
    bool stopping = false;
    int written = 0;
    std::thread worker;
};

} // namespace Quillaby
