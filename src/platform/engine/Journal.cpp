#include "platform/engine/Journal.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Quillaby::Platform
{

namespace
{

using Json = nlohmann::ordered_json;
using Input::InputEvent;
using Input::InputEventType;

constexpr std::string_view FramesKey = "frames";
constexpr int MaxKey = int(Input::Key::Redo);

// A step that is a whole number of microseconds is written as that number.
std::optional<std::int64_t> Microseconds(float step)
{
    const double micros = std::round(double(step) * 1e6);
    if (micros < 0 || micros > 1e12 || MicrosecondStep(step) != step)
        return std::nullopt;
    return std::int64_t(micros);
}

Json StepJson(float step)
{
    if (const auto micros = Microseconds(step))
        return *micros;
    return double(step);
}

Json EventJson(const InputEvent& event)
{
    switch (event.Type)
    {
    case InputEventType::PointerDown:
        return {"d", event.X, event.Y};
    case InputEventType::PointerMove:
        return {"m", event.X, event.Y};
    case InputEventType::PointerUp:
        return {"u", event.X, event.Y};
    case InputEventType::Wheel:
        return {"w", event.WheelY};
    case InputEventType::Quit:
        return Json::array({"q"});
    case InputEventType::WindowResize:
        return {"r", event.Width, event.Height};
    case InputEventType::KeyDown:
        return {"k", int(event.Pressed)};
    }
    return {};
}

Json FramesJson(const std::vector<JournalFrame>& frames)
{
    Json out = Json::array();
    for (std::size_t i = 0; i < frames.size();)
    {
        const JournalFrame& frame = frames[i];
        if (!frame.Events.empty())
        {
            Json entry = Json::array({StepJson(frame.Step)});
            for (const InputEvent& event : frame.Events)
                entry.push_back(EventJson(event));
            out.push_back(std::move(entry));
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < frames.size() && frames[end].Events.empty() && frames[end].Step == frame.Step)
            ++end;
        if (end - i > 1)
            out.push_back({{"repeat", end - i}, {"step", StepJson(frame.Step)}});
        else
            out.push_back(StepJson(frame.Step));
        i = end;
    }
    return out;
}

// Each reader fills its value or answers why it cannot, for `where`.
std::optional<std::string> ReadStep(const Json& json, float& step)
{
    if (json.is_number_integer() && json.get<std::int64_t>() >= 0 &&
        json.get<std::int64_t>() <= 1'000'000'000)
    {
        step = float(double(json.get<std::int64_t>()) * 1e-6);
        return std::nullopt;
    }
    if (json.is_number_float() && std::isfinite(json.get<double>()) && json.get<double>() >= 0 &&
        json.get<double>() <= 1000)
    {
        step = float(json.get<double>());
        return std::nullopt;
    }
    return "a step is microseconds from 0 to 10^9 or seconds from 0 to 1000";
}

std::optional<std::string> ReadNumbers(const Json& json, std::size_t count, float* values)
{
    if (json.size() != count + 1)
        return "this event holds " + std::to_string(count) + " numbers";
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!json[i + 1].is_number() || !std::isfinite(json[i + 1].get<double>()))
            return "this event holds numbers";
        values[i] = json[i + 1].get<float>();
    }
    return std::nullopt;
}

std::optional<std::string> ReadEvent(const Json& json, InputEvent& event)
{
    if (!json.is_array() || json.empty() || !json[0].is_string())
        return "an event is an array that starts with its kind";
    const std::string kind = json[0].get<std::string>();
    float values[2] = {};
    if (kind == "d" || kind == "m" || kind == "u")
    {
        if (auto error = ReadNumbers(json, 2, values))
            return error;
        event = kind == "d"   ? InputEvent::PointerDown(values[0], values[1])
                : kind == "m" ? InputEvent::PointerMove(values[0], values[1])
                              : InputEvent::PointerUp(values[0], values[1]);
        return std::nullopt;
    }
    if (kind == "w")
    {
        if (auto error = ReadNumbers(json, 1, values))
            return error;
        event = InputEvent::Wheel(values[0]);
        return std::nullopt;
    }
    if (kind == "q" && json.size() == 1)
    {
        event = InputEvent::Quit();
        return std::nullopt;
    }
    if ((kind == "r" || kind == "k") && json.size() == (kind == "r" ? 3u : 2u))
    {
        for (std::size_t i = 1; i < json.size(); ++i)
            if (!json[i].is_number_integer())
                return "this event holds whole numbers";
        const int first = json[1].get<int>();
        if (kind == "k" && (first < 0 || first > MaxKey))
            return "no such key";
        if (kind == "r" && (first < 1 || json[2].get<int>() < 1))
            return "a window is at least 1 x 1";
        event = kind == "k" ? InputEvent::KeyDown(Input::Key(first))
                            : InputEvent::WindowResize(first, json[2].get<int>());
        return std::nullopt;
    }
    return "no event of kind \"" + kind + "\" with " + std::to_string(json.size() - 1) + " values";
}

constexpr std::size_t MaxFrames = 10'000'000;

std::optional<std::string> ReadFrame(const Json& json, std::vector<JournalFrame>& frames,
                                     const std::string& where)
{
    JournalFrame frame;
    if (json.is_object())
    {
        const auto repeat = json.find("repeat");
        const auto step = json.find("step");
        if (repeat == json.end() || step == json.end() || json.size() != 2 ||
            !repeat->is_number_integer() || repeat->get<std::int64_t>() < 1 ||
            repeat->get<std::int64_t>() > std::int64_t(MaxFrames - frames.size()))
            return where + ": a run of frames is {\"repeat\": N, \"step\": S}";
        if (auto error = ReadStep(*step, frame.Step))
            return where + ".step: " + *error;
        frames.insert(frames.end(), std::size_t(repeat->get<std::int64_t>()), frame);
        return std::nullopt;
    }
    const bool withEvents = json.is_array();
    if (withEvents && json.empty())
        return where + ": a frame with input starts with its step";
    if (auto error = ReadStep(withEvents ? json[0] : json, frame.Step))
        return where + ": " + *error;
    for (std::size_t i = 1; withEvents && i < json.size(); ++i)
    {
        InputEvent event;
        if (auto error = ReadEvent(json[i], event))
            return where + "[" + std::to_string(i) + "]: " + *error;
        frame.Events.push_back(event);
    }
    frames.push_back(std::move(frame));
    return std::nullopt;
}

std::string ParseProblem(const nlohmann::json::parse_error& error, std::size_t length)
{
    // The parser stops at the end of a text cut short (and of one with a
    // stray character at its end, which is not cut short).
    const bool endedEarly =
        std::string_view(error.what()).find("unexpected end of input") != std::string_view::npos;
    if (error.byte >= length && endedEarly)
        return "the journal ends early: the file is cut short (truncated)";
    return std::string("not a journal (bad JSON): ") + error.what();
}

} // namespace

float MicrosecondStep(float seconds)
{
    return float(std::round(double(seconds) * 1e6) * 1e-6);
}

const std::string* Journal::Document(std::string_view name) const
{
    for (const auto& [key, json] : Documents)
        if (key == name)
            return &json;
    return nullptr;
}

void Journal::SetDocument(std::string name, std::string json)
{
    for (auto& [key, text] : Documents)
        if (key == name)
        {
            text = std::move(json);
            return;
        }
    Documents.emplace_back(std::move(name), std::move(json));
}

std::optional<std::string> Journal::Write(std::string& error) const
{
    Json out = Json::object();
    out["version"] = Version;
    for (const auto& [name, text] : Documents)
    {
        Json document = Json::parse(text, nullptr, false);
        if (document.is_discarded())
        {
            error = "the document \"" + name + "\" is not JSON";
            return std::nullopt;
        }
        out[name] = std::move(document);
    }
    out[std::string(FramesKey)] = FramesJson(Frames);
    return out.dump();
}

JournalReadResult Journal::Read(std::string_view text)
{
    Json json;
    try
    {
        json = Json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        return {std::nullopt, ParseProblem(error, text.size())};
    }
    if (!json.is_object())
        return {std::nullopt, "not a journal: the file is not one JSON object"};
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer())
        return {std::nullopt, "not a journal: it has no version"};
    if (version->get<std::int64_t>() != Version)
        return {std::nullopt, "journal version " + version->dump() +
                                  ", but this game reads version " + std::to_string(Version)};
    const auto frames = json.find(FramesKey);
    if (frames == json.end() || !frames->is_array())
        return {std::nullopt, "not a journal: it has no frames"};
    Journal journal;
    for (std::size_t i = 0; i < frames->size(); ++i)
        if (auto error =
                ReadFrame((*frames)[i], journal.Frames, "frames[" + std::to_string(i) + "]"))
            return {std::nullopt, *error};
    for (const auto& [key, value] : json.items())
        if (key != "version" && key != FramesKey)
            journal.Documents.emplace_back(key, value.dump());
    return {std::move(journal), {}};
}

} // namespace Quillaby::Platform
