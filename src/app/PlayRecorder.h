#pragma once

#include "app/PlayJournal.h"
#include "platform/engine/FrameRecorder.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillaby::Platform
{
class Engine;
class IPrefs;
class Random;
namespace Input
{
class FrameInput;
}
namespace Render
{
class Renderer;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// Keeps the journal of every play: from the first frame of a game scene to
// the frame that leaves it (or Finish), every step's time and outside input,
// what the play started from, and a mark whenever the board, score, moves or
// goals changed. Each play's journal goes to the sink when it ends; nothing
// is written while it is played.
class PlayRecorder final : public Platform::IStepJournal
{
public:
    using Sink = std::function<void(PlayJournal)>;

    struct Parts
    {
        Platform::Engine& Engine;
        Platform::Input::FrameInput& Input;
        Platform::IPrefs& Prefs;
        Platform::Random& Random;
        const Platform::Render::Renderer& Renderer;
        // The configuration file's text, as the game read it.
        const std::string& ConfigurationText;
    };

    // Window steps are kept in whole microseconds.
    PlayRecorder(const Parts& parts, Sink sink, bool wholeMicroseconds);

    float BeginStep(float asked) override;
    void EndStep() override;
    bool Replays() const override { return false; }

    // Ends the play being recorded, if any, and hands its journal to the sink.
    void Finish();

private:
    void Begin();
    PlayStart TakeStart() const;

    Parts parts;
    Sink sink;
    Platform::FrameRecorder frames;
    // The scene load of the play being recorded.
    int playLoad = -1;
    PlayJournal journal;
    std::optional<PlayOutcome> last;
};

} // namespace Quillaby
