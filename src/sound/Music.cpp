/*
 * Synthesizes the background music as a clip. The chords and the tune are tables of MIDI note
 * numbers placed in beats; AddPads and AddMelody convert them to seconds and hertz and add them as
 * tones to one shared buffer, which MakeMusic creates and finally turns into the clip.
 */
#include "sound/Music.h"

#include "platform/audio/SynthBuffer.h"
#include "sound/SynthNotes.h"

#include <array>
#include <string>

namespace Quillaby
{
namespace
{

using namespace SynthNotes;
using Platform::Audio::SynthBuffer;

// Eight bars at 80 beats a minute over Fmaj7 | Dm7 | Bbmaj7 | C, twice, with
// a flute-like tune. Notes ringing past the end continue at the start, so the
// loop has no seam.
constexpr float Beat = MusicBeatSeconds;
constexpr int BeatsPerBar = MusicBeatsPerBar;
constexpr int Bars = MusicBars;

// Beat is the start counted from the beginning of the loop and Beats is the length, both in beats
// rather than seconds.
struct MelodyNote
{
    float Beat;
    float Beats;
    int Midi;
};

// One row per bar, lowest note first. AddPads builds the bass on the first entry, so the order
// within a row matters.
constexpr std::array<std::array<int, 4>, 4> Chords = {{
    {53, 57, 60, 64},
    {50, 53, 57, 60},
    {46, 50, 53, 57},
    {48, 52, 55, 58},
}};

// Gaps between entries are rests: {12, 3, 67} ends at beat 15 and the next note starts at 16.
constexpr std::array<MelodyNote, 27> Melody = {{
    {0, 1.5f, 69},      {1.5f, 0.5f, 72},    {2, 1, 74},        {3, 1, 72},       {4, 2, 69},
    {6, 1, 65},         {7, 1, 67},          {8, 1.5f, 65},     {9.5f, 0.5f, 67}, {10, 2, 69},
    {12, 3, 67},        {16, 1.5f, 72},      {17.5f, 0.5f, 74}, {18, 1, 77},      {19, 1, 76},
    {20, 2, 74},        {22, 1, 72},         {23, 1, 69},       {24, 1, 74},      {25, 1, 72},
    {26, 1, 69},        {27, 1, 67},         {28, 2, 67},       {30, 1, 64},      {31, 0.5f, 65},
    {31.5f, 0.25f, 67}, {31.75f, 0.25f, 69},
}};

void AddPads(SynthBuffer& music)
{
    for (int bar = 0; bar < Bars; ++bar)
    {
        // The four rows repeat over the bars, so bar 5 uses row 1 again.
        const auto& chord = Chords[std::size_t(bar % 4)];
        float start = float(bar * BeatsPerBar) * Beat;
        for (int note : chord)
        {
            // Each pad lasts 0.9 s longer than its bar and so overlaps the next chord; the pads of
            // the last bar run past the end of the loop.
            SynthTone pad{.Wave = Wave::Triangle,
                          .Start = start,
                          .Duration = BeatsPerBar * Beat + 0.9f,
                          .StartHz = Hz(float(note)),
                          .Volume = 0.11f,
                          .Envelope = SynthEnvelope::Pad(0.9f, 1.2f),
                          .LowPassHz = 700};
            music.Add(pad);
        }
        // Two bass notes a bar, on beats 0 and 2, an octave below the chord's first note: 53
        // becomes 41.
        for (int half = 0; half < 2; ++half)
            music.Add({.Start = start + float(half * 2) * Beat,
                       .Duration = 1.4f,
                       .StartHz = Hz(float(chord[0] - 12)),
                       .Volume = 0.28f,
                       .Envelope = {0.02f, 0.5f, 0.6f, 0.4f}});
    }
}

void AddMelody(SynthBuffer& music)
{
    // The extra 0.25 s lets a note ring into the one after it. At 80 beats a minute, {2, 1, 74}
    // starts at 1.5 s and lasts 1 s instead of 0.75 s.
    for (const MelodyNote& note : Melody)
        music.Add({.Wave = Wave::Triangle,
                   .Start = note.Beat * Beat,
                   .Duration = note.Beats * Beat + 0.25f,
                   .StartHz = Hz(float(note.Midi)),
                   .Volume = 0.22f,
                   .Envelope = {0.04f, 0.2f, 0.7f, 0.3f},
                   .LowPassHz = 1800,
                   .VibratoHz = 5,
                   .VibratoDepth = 0.004f});
}

} // namespace

Platform::Audio::AudioClip MakeMusic()
{
    SynthBuffer music(MusicSeconds, true);
    AddPads(music);
    AddMelody(music);
    return music.ToClip(std::string(MusicClipName), 0.45f);
}

} // namespace Quillaby
