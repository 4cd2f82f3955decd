#include "sound/SoundClips.h"

#include "platform/audio/SynthBuffer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Quillaby
{
namespace
{

using Platform::Audio::AudioClip;
using Platform::Audio::SynthBuffer;
using Platform::Audio::SynthEnvelope;
using Platform::Audio::SynthTone;
using Wave = Platform::Audio::SynthWaveform;

float Hz(float midiNote)
{
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

SynthTone Pluck(Wave wave, float start, float hz, float decay, float volume)
{
    return {.Wave = wave,
            .Start = start,
            .Duration = decay * 1.2f,
            .StartHz = hz,
            .Volume = volume,
            .Envelope = SynthEnvelope::Pluck(decay)};
}

SynthTone Glide(Wave wave, float start, float duration, float fromHz, float toHz, float volume)
{
    return {.Wave = wave,
            .Start = start,
            .Duration = duration,
            .StartHz = fromHz,
            .EndHz = toHz,
            .Volume = volume,
            .Envelope = {0.004f, duration * 0.8f, 0.0f, duration * 0.2f}};
}

SynthTone Noise(float start, float decay, float lowPassHz, float volume)
{
    SynthTone tone = Pluck(Wave::Noise, start, 1.0f, decay, volume);
    tone.LowPassHz = lowPassHz;
    return tone;
}

AudioClip Render(std::string_view name, float seconds, float peak,
                 std::initializer_list<SynthTone> tones)
{
    SynthBuffer buffer(seconds, false);
    for (const SynthTone& tone : tones)
        buffer.Add(tone);
    return buffer.ToClip(std::string(name), peak);
}

// Bright and short, so a fast drag sounds like a run of light taps.
AudioClip Connect()
{
    SynthTone bright = Pluck(Wave::Triangle, 0.0f, Hz(88), 0.11f, 0.5f);
    bright.EndHz = Hz(88.5f);
    return Render("Connect", 0.16f, 0.5f,
                  {bright, Pluck(Wave::Sine, 0.0f, Hz(76), 0.09f, 0.35f),
                   Pluck(Wave::Sine, 0.0f, Hz(100), 0.04f, 0.08f)});
}

AudioClip TileMatch()
{
    return Render("TileMatch", 0.5f, 0.6f,
                  {Pluck(Wave::Triangle, 0.00f, Hz(84), 0.25f, 0.35f),
                   Pluck(Wave::Triangle, 0.04f, Hz(88), 0.25f, 0.35f),
                   Pluck(Wave::Triangle, 0.08f, Hz(91), 0.25f, 0.35f),
                   Pluck(Wave::Sine, 0.12f, Hz(96), 0.28f, 0.3f), Noise(0.0f, 0.18f, 3000, 0.12f)});
}

AudioClip Ice()
{
    return Render("Ice", 0.45f, 0.5f,
                  {Pluck(Wave::Sine, 0.0f, Hz(96), 0.32f, 0.4f),
                   Pluck(Wave::Sine, 0.0f, Hz(96) * 2.76f, 0.1f, 0.08f),
                   Pluck(Wave::Sine, 0.05f, Hz(103), 0.22f, 0.2f), Noise(0.0f, 0.04f, 3000, 0.3f),
                   Noise(0.06f, 0.03f, 3000, 0.2f)});
}

AudioClip Jelly()
{
    SynthTone wobble = Glide(Wave::SoftSquare, 0.0f, 0.36f, 330, 190, 0.35f);
    wobble.LowPassHz = 1100;
    wobble.VibratoHz = 11;
    wobble.VibratoDepth = 0.05f;
    return Render("Jelly", 0.4f, 0.55f, {wobble, Glide(Wave::Sine, 0.0f, 0.36f, 165, 95, 0.45f)});
}

AudioClip Stone()
{
    return Render("Stone", 0.38f, 0.6f,
                  {Noise(0.0f, 0.18f, 1100, 0.7f), Noise(0.025f, 0.07f, 2500, 0.35f),
                   Glide(Wave::Sine, 0.0f, 0.3f, 140, 60, 0.55f)});
}

AudioClip Wood()
{
    SynthTone knock = Pluck(Wave::Triangle, 0.0f, 620, 0.07f, 0.45f);
    knock.EndHz = 560;
    return Render(
        "Wood", 0.25f, 0.55f,
        {knock, Pluck(Wave::Triangle, 0.006f, 410, 0.1f, 0.4f), Noise(0.0f, 0.025f, 3000, 0.3f)});
}

// Plays on every cascade step: kept soft and low.
AudioClip TileFalling()
{
    SynthTone air = Noise(0.0f, 0.16f, 900, 0.25f);
    air.Envelope.Attack = 0.03f;
    return Render("TileFalling", 0.22f, 0.3f, {Glide(Wave::Sine, 0.0f, 0.2f, 760, 420, 0.5f), air});
}

AudioClip Collectable()
{
    return Render("Collectable", 0.55f, 0.6f,
                  {Pluck(Wave::Triangle, 0.00f, Hz(79), 0.3f, 0.35f),
                   Pluck(Wave::Triangle, 0.06f, Hz(83), 0.3f, 0.35f),
                   Pluck(Wave::Triangle, 0.12f, Hz(86), 0.3f, 0.35f),
                   Pluck(Wave::Triangle, 0.18f, Hz(91), 0.3f, 0.4f),
                   Pluck(Wave::Sine, 0.18f, Hz(79), 0.3f, 0.25f)});
}

AudioClip Booster()
{
    SynthTone zap = Glide(Wave::SoftSquare, 0.0f, 0.14f, 440, 880, 0.15f);
    zap.LowPassHz = 2000;
    return Render(
        "Booster", 0.7f, 0.7f,
        {Noise(0.0f, 0.5f, 1600, 0.6f), Glide(Wave::Sine, 0.0f, 0.6f, 220, 45, 0.7f), zap});
}

AudioClip BuyCoinsButton()
{
    SynthTone first = Pluck(Wave::SoftSquare, 0.0f, Hz(83), 0.08f, 0.3f);
    SynthTone second = Pluck(Wave::SoftSquare, 0.08f, Hz(88), 0.35f, 0.3f);
    first.LowPassHz = second.LowPassHz = 3500;
    return Render("BuyCoinsButton", 0.5f, 0.5f,
                  {first, second, Pluck(Wave::Sine, 0.08f, Hz(100), 0.2f, 0.08f)});
}

AudioClip ReachedGoal()
{
    return Render("ReachedGoal", 0.9f, 0.6f,
                  {Pluck(Wave::Sine, 0.00f, Hz(72), 0.7f, 0.3f),
                   Pluck(Wave::Sine, 0.03f, Hz(76), 0.7f, 0.3f),
                   Pluck(Wave::Sine, 0.06f, Hz(79), 0.7f, 0.3f),
                   Pluck(Wave::Triangle, 0.09f, Hz(84), 0.65f, 0.25f),
                   Pluck(Wave::Sine, 0.15f, Hz(96), 0.3f, 0.12f)});
}

AudioClip StarProgressBar()
{
    SynthTone rise = Glide(Wave::Sine, 0.0f, 0.55f, 880, 1760, 0.4f);
    rise.VibratoHz = 7;
    rise.VibratoDepth = 0.01f;
    return Render("StarProgressBar", 0.6f, 0.55f,
                  {rise, Glide(Wave::Triangle, 0.1f, 0.4f, 1760, 2637, 0.15f)});
}

AudioClip AwardBoosterPop()
{
    return Render(
        "AwardBoosterPop", 0.2f, 0.55f,
        {Glide(Wave::Sine, 0.0f, 0.15f, 500, 1400, 0.6f), Noise(0.0f, 0.02f, 2500, 0.25f)});
}

// A steady shower with scattered drops, faded in and out; a few seconds long.
AudioClip Rain()
{
    constexpr float Seconds = 3.0f;
    SynthBuffer buffer(Seconds, false);
    buffer.Add({.Wave = Wave::Noise,
                .Duration = Seconds,
                .Volume = 0.35f,
                .Envelope = SynthEnvelope::Pad(0.5f, 0.8f),
                .LowPassHz = 1400});
    std::uint32_t drop = 12345u;
    for (int index = 0; index < 40; ++index)
    {
        drop = drop * 1664525u + 1013904223u;
        float start = 0.2f + float(drop % 2600u) / 1000.0f;
        float hz = 1500.0f + float((drop >> 12) % 2000u);
        buffer.Add(
            Glide(Wave::Sine, start, 0.04f, hz, hz * 0.7f, 0.08f + float(index % 4) * 0.02f));
    }
    buffer.LowPass(5000);
    return buffer.ToClip("Rain", 0.4f);
}

AudioClip ButtonClick()
{
    return Render("ButtonClick", 0.08f, 0.45f,
                  {Glide(Wave::Triangle, 0.0f, 0.06f, 1200, 900, 0.5f)});
}

// The music: eight bars at 80 beats a minute over Fmaj7 | Dm7 | Bbmaj7 | C,
// twice, with a flute-like tune. Notes ringing past the end continue at the
// start, so the loop has no seam.
constexpr float Beat = 0.75f;
constexpr int BeatsPerBar = 4;
constexpr int Bars = 8;

struct MelodyNote
{
    float Beat;
    float Beats;
    int Midi;
};

constexpr std::array<std::array<int, 4>, 4> Chords = {{
    {53, 57, 60, 64},
    {50, 53, 57, 60},
    {46, 50, 53, 57},
    {48, 52, 55, 58},
}};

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
        const auto& chord = Chords[std::size_t(bar % 4)];
        float start = float(bar * BeatsPerBar) * Beat;
        for (int note : chord)
        {
            SynthTone pad{.Wave = Wave::Triangle,
                          .Start = start,
                          .Duration = BeatsPerBar * Beat + 0.9f,
                          .StartHz = Hz(float(note)),
                          .Volume = 0.11f,
                          .Envelope = SynthEnvelope::Pad(0.9f, 1.2f),
                          .LowPassHz = 700};
            music.Add(pad);
        }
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

AudioClip Music()
{
    SynthBuffer music(float(Bars * BeatsPerBar) * Beat, true);
    AddPads(music);
    AddMelody(music);
    return music.ToClip(std::string(MusicClipName), 0.45f);
}

} // namespace

void RegisterSoundClips(Platform::Audio::AudioBank& bank)
{
    for (AudioClip (*recipe)() :
         {Connect, TileMatch, Ice, Jelly, Stone, Wood, TileFalling, Collectable, Booster,
          BuyCoinsButton, ReachedGoal, StarProgressBar, AwardBoosterPop, Rain, ButtonClick})
        bank.Add(recipe());
    bank.Add(Music());
}

} // namespace Quillaby
