#pragma once

#include "app/PlayJournal.h"
#include "platform/engine/FramePlayback.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillaby
{

class GameApp;

// Plays a journal's play again on a game booted from it (BootOptions): enters
// its level as from the map, starts the random generators where they stood,
// and then every step takes the recorded time and input. After each frame
// the board, score, moves and goals are checked against the journal's marks;
// the first frame where they part is kept, and the end against the outcome
// the journal recorded.
class PlayReplay final : public Platform::IStepJournal
{
public:
    // Starts the play on `app`, which must have been booted on the journal's
    // store (StoreOf) and assets; `app` must outlive the replay.
    PlayReplay(GameApp& app, const PlayJournal& journal);
    ~PlayReplay() override;
    PlayReplay(const PlayReplay&) = delete;
    PlayReplay& operator=(const PlayReplay&) = delete;

    float BeginStep(float asked) override;
    void EndStep() override;
    bool Replays() const override { return playback.Replays(); }

    bool Finished() const { return playback.Finished(); }
    // The frame the next step plays.
    std::size_t NextFrame() const { return playback.NextFrame(); }
    const Platform::FramePlayback& Playback() const { return playback; }
    // Why the replay is not the play the journal recorded ("frame 120 (2.00 s
    // into the play): the score is 40, the journal has 60"); none while it is.
    const std::optional<std::string>& Divergence() const { return divergence; }
    // Runs once, after the last frame.
    std::function<void()> OnFinished;

private:
    void Check(int frame);
    void CheckEnd();

    GameApp& app;
    const PlayJournal& journal;
    Platform::FramePlayback playback;
    int playLoad = 0;
    bool stepPlays = false;
    double seconds = 0.0;
    std::optional<PlayOutcome> last;
    std::optional<std::string> divergence;
};

} // namespace Quillaby
