#pragma once

#include "platform/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillaby::Platform
{

// One Engine::Step as it ran: its time step and the outside input queued for it.
struct JournalFrame
{
    float Step = 0.0f;
    std::vector<Input::InputEvent> Events;

    friend bool operator==(const JournalFrame&, const JournalFrame&) = default;
};

struct JournalReadResult;

// A play written down at the level of the frame: every step's time and input,
// with documents of the game's own (where the play started, what it came to)
// kept as JSON texts the journal does not read. One JSON object on disk:
//   {"version": 1, "<document>": {...}, ..., "frames": [...]}
// A frame is its step, or [step, event...] when input came; a run of frames
// with the same step and no input is {"repeat": N, "step": S}. A step is a
// whole number of microseconds, or seconds when it is not one; an event is
// ["d"|"m"|"u", x, y] (pointer down, move, up), ["k", key], ["w", wheel],
// ["r", width, height] or ["q"].
struct Journal
{
    static constexpr int Version = 1;

    std::vector<std::pair<std::string, std::string>> Documents;
    std::vector<JournalFrame> Frames;

    // The document of that name; null when there is none.
    const std::string* Document(std::string_view name) const;
    void SetDocument(std::string name, std::string json);

    // Fails (empty, the reason in `error`) when a document is not JSON.
    std::optional<std::string> Write(std::string& error) const;
    // Refuses, naming why and where, a text that is not a journal of this
    // version: not JSON, cut short, another version, a frame or event of the
    // wrong shape.
    static JournalReadResult Read(std::string_view text);
};

struct JournalReadResult
{
    std::optional<Journal> Value;
    std::string Error;
};

// The step as a journal writes it exactly: whole microseconds when it is one.
float MicrosecondStep(float seconds);

} // namespace Quillaby::Platform
