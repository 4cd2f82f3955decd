/*
 * Splits the game's steps into plays and builds a journal for each one. BeginStep compares the
 * scene manager's load count with playLoad to see that a play has ended or a new one begins, then
 * passes the step to the frame recorder. EndStep adds the level text once and a mark when the
 * outcome has changed. Finish stops the frames, hands the journal to the sink and clears it for
 * the next play.
 */
#include "app/PlayRecorder.h"

#include "app/LevelText.h"
#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/engine/Engine.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/util/Random.h"
#include "pools/ListShuffle.h"
#include "pools/TilePools.h"

namespace Quillaby
{

namespace
{

// The board is built in a game scene's second frame; before, its arrays may
// still be the last scene's.
constexpr int FramesBeforeBoard = 2;

bool IsColorKey(std::string_view key)
{
    // These keys go into PlayStart::Colors, so TakeStart leaves them out of Store.
    return key == TilePools::NumAvailableColorsKey ||
           key.starts_with(ProgressKeys::AvailableColorsPrefix);
}

} // namespace

PlayRecorder::PlayRecorder(const Parts& parts, Sink sink, bool wholeMicroseconds)
    : parts(parts), sink(std::move(sink)), frames(parts.Input.Queue(), wholeMicroseconds)
{
}

float PlayRecorder::BeginStep(float asked)
{
    Platform::SceneManager& scenes = parts.Engine.GetScenes();
    // Ending comes before beginning, so going from one game scene straight to another closes the
    // first play and opens the second in the same call. Finish leaves playLoad alone, so a play
    // ended early does not start again until another scene load.
    if (frames.Recording() && scenes.Loads() != playLoad)
        Finish();
    if (!frames.Recording() && scenes.Loads() != playLoad &&
        scenes.ActiveScene().Name() == ScreenScenes::GameSceneName)
        Begin();
    return frames.BeginStep(asked);
}

void PlayRecorder::Begin()
{
    playLoad = parts.Engine.GetScenes().Loads();
    journal = {};
    journal.Start = TakeStart();
    last.reset();
    frames.Start();
}

PlayStart PlayRecorder::TakeStart() const
{
    PlayStart start;
    start.ConfigurationText = parts.ConfigurationText;
    start.Random = {parts.Random.Seed(), parts.Random.Draws()};
    start.Shuffle = {ListShuffle::Rng().Seed(), ListShuffle::Rng().Draws()};
    const int colors = parts.Prefs.GetInt(TilePools::NumAvailableColorsKey);
    for (int i = 0; i < colors; ++i)
        start.Colors.push_back(parts.Prefs.GetInt(TilePools::AvailableColorKey(i)));
    for (const std::string& key : parts.Prefs.Keys())
    {
        if (IsColorKey(key))
            continue;
        if (parts.Prefs.KindOf(key) == Platform::IPrefs::Kind::Int)
            start.Store.emplace_back(key, parts.Prefs.GetInt(key));
        else
            start.Store.emplace_back(key, parts.Prefs.GetString(key));
    }
    const auto screen = parts.Renderer.ScreenSize();
    start.ScreenWidth = screen.Width;
    start.ScreenHeight = screen.Height;
    return start;
}

void PlayRecorder::EndStep()
{
    frames.EndStep();
    Platform::Engine& engine = parts.Engine;
    if (!frames.Recording() || engine.GetScenes().Loads() != playLoad)
        return;
    Platform::Scene& scene = engine.ActiveScene();
    // An empty text means the level has not been read yet; while the width is still 0, the next
    // step looks again.
    if (journal.Start.LevelText.empty())
        if (const auto* screen = scene.FindObjectOfType<GameScreen>();
            screen && screen->GetLevelData().Width > 0)
        {
            journal.Level = screen->GetLevelData();
            journal.Start.LevelText = LevelText::Format(journal.Level);
        }
    // Frames count from 0: with one frame counted, frame is 0 and 0 + 1 < 2 returns, so frame 1 is
    // the first one read.
    const int frame = frames.FrameCount() - 1;
    if (frame + 1 < FramesBeforeBoard)
        return;
    auto outcome = PlayOutcome::Read(scene, engine.GetWorld());
    if (!outcome || outcome == last)
        return;
    journal.Marks.push_back(PlayMark::Of(frame, *outcome));
    last = std::move(outcome);
}

void PlayRecorder::Finish()
{
    if (!frames.Recording())
        return;
    journal.Frames = frames.Stop();
    journal.End = std::move(last);
    // A moved-from optional still holds a value, so it is emptied by hand.
    last.reset();
    // A level that never loaded was no play.
    if (!journal.Start.LevelText.empty() && sink)
        sink(std::move(journal));
    journal = {};
}

} // namespace Quillaby
