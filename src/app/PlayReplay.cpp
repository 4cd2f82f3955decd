/*
 * Drives a booted game through a journal's frames and looks for the first difference. The
 * constructor loads the level, sets the random generators and makes itself the engine's journal.
 * From then on BeginStep swaps the asked time for the recorded one, and EndStep checks the frame's
 * outcome. After the last frame EndStep also checks the end, before it calls OnFinished, so the
 * callback sees the final verdict. The first divergence found is kept, and later checks do not
 * replace it.
 */
#include "app/PlayReplay.h"

#include "app/GameApp.h"
#include "core/ProgressKeys.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/util/Random.h"
#include "pools/ListShuffle.h"
#include "systems/GameProgressionSystem.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quillaby
{

namespace
{

constexpr int FramesBeforeBoard = 2;

Platform::Random At(const RandomPlace& place)
{
    // With Draws 3 the first three numbers are thrown away and the next draw gives the fourth.
    Platform::Random random(place.Seed);
    random.Discard(place.Draws);
    return random;
}

std::string EndDifference(const PlayOutcome& replayed, const PlayOutcome& recorded)
{
    if (replayed.Board != recorded.Board)
    {
        // Runs to the longer board, so a row that only one side has is reported against (none).
        for (std::size_t row = 0; row < std::max(replayed.Board.size(), recorded.Board.size());
             ++row)
        {
            const auto rowOf = [row](const PlayOutcome& outcome)
            { return row < outcome.Board.size() ? outcome.Board[row] : std::string("(none)"); };
            if (rowOf(replayed) != rowOf(recorded))
                return fmt::format("board row {} is \"{}\", the journal has \"{}\"", row,
                                   rowOf(replayed), rowOf(recorded));
        }
    }
    if (replayed.State != recorded.State)
        return fmt::format("the play is {}, the journal has {}", replayed.State, recorded.State);
    return PlayMark::Of(0, replayed).Difference(PlayMark::Of(0, recorded));
}

} // namespace

PlayReplay::PlayReplay(GameApp& app, const PlayJournal& journal)
    : app(app), journal(journal), playback(app.GetInput().Queue(), journal.Frames)
{
    app.GetPrefs().SetInt(ProgressKeys::LastSelectedLevel, journal.Level.Number);
    app.GetWorld().GetSystem<GameProgressionSystem>().IsPlayerComingFromLevelScreen = true;
    app.LoadGameScene();
    playLoad = app.GetEngine().GetScenes().Loads();
    // Set after the load, so numbers drawn during that call do not move the starting places.
    app.GetRandom() = At(journal.Start.Random);
    ListShuffle::Rng() = At(journal.Start.Shuffle);
    app.GetEngine().SetJournal(this);
}

PlayReplay::~PlayReplay()
{
    // Another journal may have been set since; that one stays.
    if (app.GetEngine().Journal() == this)
        app.GetEngine().SetJournal(nullptr);
}

float PlayReplay::BeginStep(float asked)
{
    // Read before the step, so the step that plays the last frame still counts as playing. EndStep
    // then checks that frame but ignores the idle steps after it, which keeps OnFinished to one
    // call.
    stepPlays = !playback.Finished();
    const float step = playback.BeginStep(asked);
    if (stepPlays)
        seconds += double(step);
    return step;
}

void PlayReplay::EndStep()
{
    playback.EndStep();
    if (!stepPlays)
        return;
    Check(int(playback.NextFrame()) - 1);
    if (!Finished())
        return;
    CheckEnd();
    if (OnFinished)
        OnFinished();
}

void PlayReplay::Check(int frame)
{
    Platform::Engine& engine = app.GetEngine();
    if (frame + 1 < FramesBeforeBoard || engine.GetScenes().Loads() != playLoad)
        return;
    auto outcome = PlayOutcome::Read(engine.ActiveScene(), engine.GetWorld());
    if (!outcome)
        return;
    // Marks exist only for changes, so the one in force is the last at or before this frame: with
    // marks at 1, 40 and 90, frame 60 finds 90 and steps back to 40.
    const auto after =
        std::upper_bound(journal.Marks.begin(), journal.Marks.end(), frame,
                         [](int at, const PlayMark& mark) { return at < mark.Frame; });
    if (!divergence && after != journal.Marks.begin())
    {
        const std::string difference = PlayMark::Of(frame, *outcome).Difference(*(after - 1));
        if (!difference.empty())
            divergence =
                fmt::format("frame {} ({:.2f} s into the play): {}", frame, seconds, difference);
    }
    last = std::move(outcome);
}

void PlayReplay::CheckEnd()
{
    if (divergence)
        return;
    const int frame = int(playback.FrameCount()) - 1;
    // The two one-sided cases come first, so last surely holds a value when the final case reads
    // it.
    if (journal.End && !last)
        divergence =
            fmt::format("frame {}, the end: the replay has no board, the journal has one", frame);
    else if (!journal.End && last)
        divergence =
            fmt::format("frame {}, the end: the journal saw no board, the replay has one", frame);
    else if (journal.End && *last != *journal.End)
        divergence =
            fmt::format("frame {}, the end: {}", frame, EndDifference(*last, *journal.End));
}

} // namespace Quillaby
