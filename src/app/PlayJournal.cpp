/*
 * Turns a recorded play into journal text and back, and refuses text that does not hold together.
 * For writing, ToJournal stores the level, configuration, start, marks and end as named documents
 * beside the frames, and Save puts the result in a file. For reading, Load hands a file's text to
 * Read, which fills a PlayJournal step by step: start, marks, end, then a check against the parsed
 * level. Each step answers with a problem or with nothing, and the first problem ends the read and
 * becomes the caller's error text. The writers and readers must agree on names, order and number
 * formats, so a change on one side needs its match on the other.
 */
#include "app/PlayJournal.h"

#include "core/ConfigReader.h"
#include "core/LevelReader.h"
#include "platform/resources/JsonParseResult.h"
#include "platform/resources/JsonValue.h"
#include "platform/util/ReplaceFile.h"
#include "pools/TilePools.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <iterator>

namespace Quillaby
{

namespace
{

using Platform::JsonValue;

// Shared by writing and reading. If one changes, journals already saved lose that part: four of
// them are then reported as missing, while a missing end passes as a play without one.
constexpr std::string_view LevelName = "level";
constexpr std::string_view ConfigurationName = "configuration";
constexpr std::string_view StartName = "start";
constexpr std::string_view MarksName = "marks";
constexpr std::string_view EndName = "end";

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text)
    {
        // The cast matters where char is signed: a UTF-8 byte of 0x80 or more would be negative,
        // pass for a control character and be escaped wrongly.
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", int(c));
        else
            out += c;
    }
    return out + "\"";
}

std::uint64_t Digest(const std::vector<std::string>& rows)
{
    // FNV-1a: a board that differs anywhere gives another digest.
    std::uint64_t hash = 14695981039346656037ull;
    // The "/" closes each row, so where a row ends counts too: "ab", "c" is hashed as "ab/c/" but
    // "a", "bc" as "a/bc/". The product wraps at 64 bits, which is well defined for unsigned
    // numbers. Marks in saved journals depend on this exact calculation.
    for (const std::string& row : rows)
        for (const char c : row + "/")
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// Writes the start without its level and configuration texts, which ToJournal stores as documents
// of their own. Doubled braces in the format string stand for single ones in the output.
std::string StartJson(const PlayStart& start)
{
    std::vector<std::string> store;
    // The form carries the type: the number 3 is written bare and the text "3" in quotes, and
    // ReadStore tells them apart by that.
    for (const auto& [key, value] : start.Store)
        store.push_back(Quoted(key) + ": " +
                        (std::holds_alternative<int>(value)
                             ? std::to_string(std::get<int>(value))
                             : Quoted(std::get<std::string>(value))));
    return fmt::format(R"({{"random": [{}, {}], "shuffle": [{}, {}], "colors": [{}], )"
                       R"("store": {{{}}}, "screen": [{}, {}]}})",
                       start.Random.Seed, start.Random.Draws, start.Shuffle.Seed,
                       start.Shuffle.Draws, fmt::join(start.Colors, ", "), fmt::join(store, ", "),
                       start.ScreenWidth, start.ScreenHeight);
}

// Each mark is a list of five parts whose order ReadMarks repeats. The digest is written as a
// string of 16 hex digits, with leading zeros, because many JSON readers cannot hold a 64-bit
// number exactly: 255 becomes "00000000000000ff".
std::string MarksJson(const std::vector<PlayMark>& marks)
{
    std::vector<std::string> out;
    for (const PlayMark& mark : marks)
        out.push_back(fmt::format(R"([{}, "{:016x}", {}, {}, [{}]])", mark.Frame, mark.Board,
                                  mark.Score, mark.MovesLeft, fmt::join(mark.Goals, ", ")));
    return fmt::format("[{}]", fmt::join(out, ", "));
}

// Goals keep their type here, unlike in the marks, which hold only the remaining amounts.
std::string EndJson(const PlayOutcome& end)
{
    std::vector<std::string> rows;
    for (const std::string& row : end.Board)
        rows.push_back(Quoted(row));
    std::vector<std::string> goals;
    for (const auto& [type, remaining] : end.Goals)
        goals.push_back(fmt::format(R"({{"type": {}, "remaining": {}}})", Quoted(type), remaining));
    return fmt::format(
        R"({{"board": [{}], "score": {}, "moves_left": {}, "goals": [{}], "state": {}}})",
        fmt::join(rows, ", "), end.Score, end.MovesLeft, fmt::join(goals, ", "), Quoted(end.State));
}

// Far above a long play's journal; a larger file is not one.
constexpr std::uintmax_t MaxJournalBytes = 64u << 20;

// The readers below fill their part or answer what is wrong with it.
using Problem = std::optional<std::string>;

// On success `out` points into the parsed tree, so it is good only while the tree lives. On
// failure it is null. An empty path means the top of the tree, which the message calls the
// journal.
Problem Need(const JsonValue& parent, std::string_view key, const JsonValue*& out)
{
    out = parent.Find(key);
    if (!out)
        return "no \"" + std::string(key) + "\" in " +
               (parent.Path().empty() ? std::string("the journal") : parent.Path());
    return std::nullopt;
}

Problem Wrong(const JsonValue& value, std::string_view wanted)
{
    return value.Path() + ": expected " + std::string(wanted) + ", found " +
           std::string(value.Describe());
}

// Leaves `out` untouched when it answers with a problem.
Problem ReadInt(const JsonValue& parent, std::string_view key, int& out)
{
    const JsonValue* value = nullptr;
    if (auto problem = Need(parent, key, value))
        return problem;
    const auto number = value->AsInt();
    if (!number)
        return Wrong(*value, "a whole number");
    out = *number;
    return std::nullopt;
}

Problem ReadString(const JsonValue& value, std::string& out)
{
    const auto text = value.AsString();
    if (!text)
        return Wrong(value, "a string");
    out = *text;
    return std::nullopt;
}

// The size is tested before either element is touched, so a list of another length counts as
// unreadable.
Problem ReadPlace(const JsonValue& start, std::string_view key, RandomPlace& place)
{
    const JsonValue* value = nullptr;
    if (auto problem = Need(start, key, value))
        return problem;
    const auto& pair = value->Elements();
    const auto seed = pair.size() == 2 ? pair[0].AsInt64() : std::nullopt;
    const auto draws = pair.size() == 2 ? pair[1].AsInt64() : std::nullopt;
    // Both numbers are read as 64-bit because a seed may reach 4294967295, more than a 32-bit int
    // holds. Negative values are refused before the casts below, which would turn them into large
    // unsigned ones.
    if (!seed || !draws || *seed < 0 || *seed > 0xffffffffll || *draws < 0)
        return Wrong(*value, "[seed, draws]");
    place = {std::uint32_t(*seed), std::uint64_t(*draws)};
    return std::nullopt;
}

Problem ReadStore(const JsonValue& start, PlayStart& out)
{
    const JsonValue* store = nullptr;
    if (auto problem = Need(start, "store", store))
        return problem;
    if (!store->IsObject())
        return Wrong(*store, "an object");
    for (const auto& [key, value] : store->Members())
    {
        // Tries the number first and the string second, so each entry returns to the type it was
        // recorded with. A value that is neither ends the read.
        if (const auto number = value.AsInt())
            out.Store.emplace_back(key, *number);
        else if (const auto text = value.AsString())
            out.Store.emplace_back(key, *text);
        else
            return Wrong(value, "a whole number or a string");
    }
    return std::nullopt;
}

// Appends to `out`, so callers pass an empty vector, and a failure can leave the elements read so
// far in it. An empty list is valid.
Problem ReadInts(const JsonValue& value, std::vector<int>& out)
{
    if (!value.IsArray())
        return Wrong(value, "a list of whole numbers");
    for (const JsonValue& element : value.Elements())
    {
        const auto number = element.AsInt();
        if (!number)
            return Wrong(element, "a whole number");
        out.push_back(*number);
    }
    return std::nullopt;
}

// Fills the part of journal.Start that comes from the start document; Read sets the two texts
// itself beforehand.
Problem ReadStart(const JsonValue& root, PlayJournal& journal)
{
    const JsonValue* start = nullptr;
    if (auto problem = Need(root, StartName, start))
        return problem;
    const JsonValue* colors = nullptr;
    const JsonValue* screen = nullptr;
    PlayStart& out = journal.Start;
    if (auto problem = ReadPlace(*start, "random", out.Random))
        return problem;
    if (auto problem = ReadPlace(*start, "shuffle", out.Shuffle))
        return problem;
    if (auto problem = Need(*start, "colors", colors))
        return problem;
    if (auto problem = ReadInts(*colors, out.Colors))
        return problem;
    if (auto problem = ReadStore(*start, out))
        return problem;
    if (auto problem = Need(*start, "screen", screen))
        return problem;
    std::vector<int> size;
    // The count is tested before the elements are used. Both limits are inclusive: 64 and 8192
    // pass, 63 and 8193 do not. A problem from ReadInts is replaced by one message about the whole
    // pair.
    if (ReadInts(*screen, size) || size.size() != 2 || size[0] < 64 || size[1] < 64 ||
        size[0] > 8192 || size[1] > 8192)
        return Wrong(*screen, "[width, height] from 64 to 8192 pixels");
    out.ScreenWidth = size[0];
    out.ScreenHeight = size[1];
    return std::nullopt;
}

// Needs journal.Frames to be filled already, because each mark must name a frame that exists.
Problem ReadMarks(const JsonValue& root, PlayJournal& journal)
{
    const JsonValue* marks = nullptr;
    if (auto problem = Need(root, MarksName, marks))
        return problem;
    // Starting at -1 allows a first mark on frame 0.
    int previous = -1;
    constexpr std::string_view Shape = "[frame (each later than the last, within the frames), "
                                       "\"board digest\", score, moves, [goals]]";
    for (const JsonValue& element : marks->Elements())
    {
        const auto& parts = element.Elements();
        if (parts.size() != 5)
            return Wrong(element, Shape);
        PlayMark mark;
        // The fallbacks are values the test below refuses: -1 is never later than `previous`, and
        // an empty digest does not have 16 characters.
        const int frame = parts[0].AsInt().value_or(-1);
        const auto board = parts[1].AsString().value_or("");
        const auto score = parts[2].AsInt();
        const auto moves = parts[3].AsInt();
        // With three frames, marks on 0 and 2 pass; a second mark on 0, or one on 3, is refused.
        if (frame <= previous || frame >= int(journal.Frames.size()) || board.size() != 16 ||
            board.find_first_not_of("0123456789abcdef") != std::string::npos || !score || !moves ||
            ReadInts(parts[4], mark.Goals))
            return Wrong(element, Shape);
        mark.Frame = previous = frame;
        // Cannot throw: the digits were checked above, and 16 of them fit 64 bits exactly.
        mark.Board = std::stoull(board, nullptr, 16);
        mark.Score = *score;
        mark.MovesLeft = *moves;
        journal.Marks.push_back(std::move(mark));
    }
    return std::nullopt;
}

// A missing end and a null one both mean that no outcome was recorded, which is not a problem.
Problem ReadEnd(const JsonValue& root, PlayJournal& journal)
{
    const JsonValue* end = root.Find(EndName);
    if (!end || end->GetKind() == JsonValue::Kind::Null)
        return std::nullopt;
    // Filled apart and moved into the journal only once complete, so a failure part way leaves
    // journal.End empty.
    PlayOutcome outcome;
    const JsonValue* board = nullptr;
    const JsonValue* goals = nullptr;
    const JsonValue* state = nullptr;
    if (auto problem = Need(*end, "board", board))
        return problem;
    for (const JsonValue& row : board->Elements())
        if (auto problem = ReadString(row, outcome.Board.emplace_back()))
            return problem;
    if (auto problem = ReadInt(*end, "score", outcome.Score))
        return problem;
    if (auto problem = ReadInt(*end, "moves_left", outcome.MovesLeft))
        return problem;
    if (auto problem = Need(*end, "goals", goals))
        return problem;
    for (const JsonValue& goal : goals->Elements())
    {
        // The names refer to the two halves of the pair just added, so the reads below write
        // straight into the outcome.
        auto& [type, remaining] = outcome.Goals.emplace_back();
        const JsonValue* name = nullptr;
        if (auto problem = Need(goal, "type", name))
            return problem;
        if (auto problem = ReadString(*name, type))
            return problem;
        if (auto problem = ReadInt(goal, "remaining", remaining))
            return problem;
    }
    if (auto problem = Need(*end, "state", state))
        return problem;
    if (auto problem = ReadString(*state, outcome.State))
        return problem;
    journal.End = std::move(outcome);
    return std::nullopt;
}

// The level record must read, and what the journal saw of its board must fit it.
Problem CheckLevel(PlayJournal& journal)
{
    // Comes first because the colour order and the end board are both measured against the parsed
    // level.
    auto level = LevelReader::Parse(journal.Start.LevelText, LevelName);
    if (!level.Ok())
        return "the level record does not read: " + level.Error;
    journal.Level = std::move(*level.Value);
    // Parsed only to learn whether it reads; the result is dropped and the journal keeps the text.
    if (const auto configuration =
            ConfigReader::Parse(journal.Start.ConfigurationText, ConfigurationName);
        !configuration.Ok())
        return "the configuration does not read: " + configuration.Error;
    // No order yet: the level draws its own at its start, as it did then.
    if (const auto colors = TilePools::ColorOrderProblem(journal.Start.Colors, journal.Level);
        !journal.Start.Colors.empty() && !colors.empty())
        return "start.colors: " + colors;
    if (!journal.End)
        return std::nullopt;
    const auto& rows = journal.End->Board;
    const std::string expected = fmt::format("{} x {}", journal.Level.Width, journal.Level.Height);
    // Tokens are separated by single spaces, so a row with two spaces has three cells. No rows at
    // all give a width of 0.
    const std::size_t width =
        rows.empty() ? 0 : std::count(rows[0].begin(), rows[0].end(), ' ') + 1;
    if (rows.size() != std::size_t(journal.Level.Height) ||
        width != std::size_t(journal.Level.Width))
        return fmt::format("level mismatch: the end board is {} x {} but level {} is {}", width,
                           rows.size(), journal.Level.Number, expected);
    if (journal.End->Goals.size() != journal.Level.Goals.size())
        return fmt::format("level mismatch: the end has {} goals but level {} has {}",
                           journal.End->Goals.size(), journal.Level.Number,
                           journal.Level.Goals.size());
    return std::nullopt;
}

} // namespace

// Keeps only the amounts of the goals, in the outcome's order, so marks can be compared only if
// both list the goals in the same order.
PlayMark PlayMark::Of(int frame, const PlayOutcome& outcome)
{
    PlayMark mark{frame, Digest(outcome.Board), outcome.Score, outcome.MovesLeft, {}};
    for (const auto& goal : outcome.Goals)
        mark.Goals.push_back(goal.second);
    return mark;
}

// The object is the state at hand and `recorded` the journal's; swapping them would swap the
// numbers in the text. Every difference is named, as in "the board differs; 4 moves are left, the
// journal has 5". Frame takes no part in the comparison.
std::string PlayMark::Difference(const PlayMark& recorded) const
{
    std::vector<std::string> differences;
    if (Board != recorded.Board)
        differences.push_back("the board differs");
    if (Score != recorded.Score)
        differences.push_back(
            fmt::format("the score is {}, the journal has {}", Score, recorded.Score));
    if (MovesLeft != recorded.MovesLeft)
        differences.push_back(
            fmt::format("{} moves are left, the journal has {}", MovesLeft, recorded.MovesLeft));
    if (Goals != recorded.Goals)
        differences.push_back(fmt::format("the goals have [{}] left, the journal has [{}]",
                                          fmt::join(Goals, ", "), fmt::join(recorded.Goals, ", ")));
    return fmt::format("{}", fmt::join(differences, "; "));
}

// The parsed Level is not written, since Read derives it again from the level text. A play without
// an outcome gets "null", which ReadEnd takes as none.
Platform::Journal PlayJournal::ToJournal() const
{
    Platform::Journal journal;
    journal.SetDocument(std::string(LevelName), Start.LevelText);
    journal.SetDocument(std::string(ConfigurationName), Start.ConfigurationText);
    journal.SetDocument(std::string(StartName), StartJson(Start));
    journal.SetDocument(std::string(MarksName), MarksJson(Marks));
    journal.SetDocument(std::string(EndName), End ? EndJson(*End) : "null");
    journal.Frames = Frames;
    return journal;
}

std::optional<PlayJournal> PlayJournal::Read(std::string_view text, std::string& error)
{
    auto read = Platform::Journal::Read(text);
    if (!read.Value)
    {
        error = read.Error;
        return std::nullopt;
    }
    PlayJournal journal;
    // Set before anything else is read, because ReadMarks checks frame numbers against it.
    journal.Frames = std::move(read.Value->Frames);
    const std::string* level = read.Value->Document(LevelName);
    const std::string* configuration = read.Value->Document(ConfigurationName);
    // Joins the remaining documents into one object, such as {"start": ..., "marks": ..., "end":
    // null}, so that one parse covers them and paths in messages begin at the document's name. The
    // level and configuration stay out: their own readers parse those texts.
    std::string documents = "{";
    for (const auto& [name, json] : read.Value->Documents)
        if (name != LevelName && name != ConfigurationName)
            documents += (documents.size() > 1 ? ", " : "") + Quoted(name) + ": " + json;
    const auto root = JsonValue::Parse(documents + "}");
    // The first condition that holds gives the reason. Getting past all of them is what allows
    // `level`, `configuration` and `root.Value` to be dereferenced below.
    Problem problem = !level || !configuration
                          ? Problem("not a journal of a play: no level record or configuration")
                      : journal.Frames.empty() ? Problem("the journal holds no frame of a play")
                      : !root.Value            ? Problem(root.Error)
                                               : std::nullopt;
    if (!problem)
    {
        journal.Start.LevelText = *level;
        journal.Start.ConfigurationText = *configuration;
        problem = ReadStart(*root.Value, journal);
    }
    if (!problem)
        problem = ReadMarks(*root.Value, journal);
    if (!problem)
        problem = ReadEnd(*root.Value, journal);
    // Runs last because it uses the texts, the colours and the end that the steps before it
    // filled.
    if (!problem)
        problem = CheckLevel(journal);
    if (problem)
    {
        error = *problem;
        return std::nullopt;
    }
    return journal;
}

std::vector<std::pair<std::string, std::variant<int, std::string>>>
PlayJournal::StoreToReplay() const
{
    auto store = Start.Store;
    // No colour order was recorded, so none is added and the level draws its own.
    if (Start.Colors.empty())
        return store;
    // Adds the count, then one entry for each position. Colours 2, 0, 5 give a count of 3 and the
    // values 2, 0 and 5 under the keys for positions 0, 1 and 2.
    store.emplace_back(std::string(TilePools::NumAvailableColorsKey), int(Start.Colors.size()));
    for (std::size_t i = 0; i < Start.Colors.size(); ++i)
        store.emplace_back(TilePools::AvailableColorKey(int(i)), Start.Colors[i]);
    return store;
}

std::string PlayJournal::Save(const std::filesystem::path& file) const
{
    std::string error;
    const auto text = ToJournal().Write(error);
    // Without text there is nothing to write, and the reason from Write is returned instead.
    // Otherwise the answer is ReplaceFile's own.
    return text ? Platform::ReplaceFile(file, *text) : error;
}

std::optional<PlayJournal> PlayJournal::Load(const std::filesystem::path& file, std::string& error)
{
    std::error_code failed;
    // Passing an error code makes a failure set `failed` instead of throwing; the size means
    // nothing until that has been tested.
    const auto size = std::filesystem::file_size(file, failed);
    // Binary mode keeps the bytes as saved, with no conversion of line ends.
    std::ifstream in(file, std::ios::binary);
    if (failed || !in)
    {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // Tested before the contents are read, so an oversized file is not pulled into memory. Exactly
    // 67108864 bytes still passes.
    if (size > MaxJournalBytes)
    {
        error = file.string() + ": larger than any journal (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    auto journal = Read(text, error);
    if (!journal)
        error = file.string() + ": " + error;
    return journal;
}

} // namespace Quillaby
