/*
 * Holds the recipes of the sound effects and the table that gives each its name, length and peak
 * level. A clip is made by creating an empty buffer of the effect's length, setting its
 * transposition, letting the recipe add its tones and turning the result into a named clip.
 * Recipes touch nothing but the buffer they are given and use no outside randomness, so an effect
 * gets the same tones each time it is made.
 */
#include "sound/SoundEffect.h"

#include "platform/audio/SynthBuffer.h"
#include "sound/SynthNotes.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Quillaby
{
namespace
{

using namespace SynthNotes;
using Platform::Audio::SynthBuffer;

// Each tone carries its own start time, so the order in the list is not the order of playing, and
// tones may overlap.
void Mix(SynthBuffer& buffer, std::initializer_list<SynthTone> tones)
{
    for (const SynthTone& tone : tones)
        buffer.Add(tone);
}

// Used by both the shower's noise and the table row, so the two lengths stay equal. The drops in
// Rain have fixed times of their own, ending as late as 2.84 s, so a shorter length needs those
// changed too.
constexpr float RainSeconds = 3.0f;

// Bright and short, so a fast drag sounds like a run of light taps.
void Connect(SynthBuffer& buffer)
{
    SynthTone bright = Pluck(Wave::Triangle, 0.0f, Hz(88), 0.11f, 0.5f);
    // A slightly higher end frequency makes the main tone slide upwards while it sounds.
    bright.EndHz = Hz(88.5f);
    Mix(buffer, {bright, Pluck(Wave::Sine, 0.0f, Hz(76), 0.09f, 0.35f),
                 Pluck(Wave::Sine, 0.0f, Hz(100), 0.04f, 0.08f)});
}

void TileMatch(SynthBuffer& buffer)
{
    Mix(buffer, {Pluck(Wave::Triangle, 0.00f, Hz(84), 0.25f, 0.35f),
                 Pluck(Wave::Triangle, 0.04f, Hz(88), 0.25f, 0.35f),
                 Pluck(Wave::Triangle, 0.08f, Hz(91), 0.25f, 0.35f),
                 Pluck(Wave::Sine, 0.12f, Hz(96), 0.28f, 0.3f), Noise(0.0f, 0.18f, 3000, 0.12f)});
}

void Ice(SynthBuffer& buffer)
{
    // The factor 2.76 is not a whole number, so the second tone lies outside the harmonics of the
    // first, which gives the glassy ring of a struck bar.
    Mix(buffer, {Pluck(Wave::Sine, 0.0f, Hz(96), 0.32f, 0.4f),
                 Pluck(Wave::Sine, 0.0f, Hz(96) * 2.76f, 0.1f, 0.08f),
                 Pluck(Wave::Sine, 0.05f, Hz(103), 0.22f, 0.2f), Noise(0.0f, 0.04f, 3000, 0.3f),
                 Noise(0.06f, 0.03f, 3000, 0.2f)});
}

void Jelly(SynthBuffer& buffer)
{
    SynthTone wobble = Glide(Wave::SoftSquare, 0.0f, 0.36f, 330, 190, 0.35f);
    wobble.LowPassHz = 1100;
    // At 11 Hz the 0.36 s tone wavers about four times. The plain sine below it runs at exactly
    // half its frequencies, 165 to 95 against 330 to 190, and stays steady.
    wobble.VibratoHz = 11;
    wobble.VibratoDepth = 0.05f;
    Mix(buffer, {wobble, Glide(Wave::Sine, 0.0f, 0.36f, 165, 95, 0.45f)});
}

void Stone(SynthBuffer& buffer)
{
    Mix(buffer, {Noise(0.0f, 0.18f, 1100, 0.7f), Noise(0.025f, 0.07f, 2500, 0.35f),
                 Glide(Wave::Sine, 0.0f, 0.3f, 140, 60, 0.55f)});
}

void Wood(SynthBuffer& buffer)
{
    // Two knocks at unrelated pitches, 6 ms apart, merge into one woody hit instead of sounding
    // like a note.
    SynthTone knock = Pluck(Wave::Triangle, 0.0f, 620, 0.07f, 0.45f);
    knock.EndHz = 560;
    Mix(buffer,
        {knock, Pluck(Wave::Triangle, 0.006f, 410, 0.1f, 0.4f), Noise(0.0f, 0.025f, 3000, 0.3f)});
}

// Plays on every cascade step: kept soft and low.
void TileFalling(SynthBuffer& buffer)
{
    SynthTone air = Noise(0.0f, 0.16f, 900, 0.25f);
    // A slower attack lets the noise swell in, so the sound has no hard edge.
    air.Envelope.Attack = 0.03f;
    Mix(buffer, {Glide(Wave::Sine, 0.0f, 0.2f, 760, 420, 0.5f), air});
}

void Collectable(SynthBuffer& buffer)
{
    Mix(buffer, {Pluck(Wave::Triangle, 0.00f, Hz(79), 0.3f, 0.35f),
                 Pluck(Wave::Triangle, 0.06f, Hz(83), 0.3f, 0.35f),
                 Pluck(Wave::Triangle, 0.12f, Hz(86), 0.3f, 0.35f),
                 Pluck(Wave::Triangle, 0.18f, Hz(91), 0.3f, 0.4f),
                 Pluck(Wave::Sine, 0.18f, Hz(79), 0.3f, 0.25f)});
}

void Booster(SynthBuffer& buffer)
{
    // The short zap rises an octave, from 440 to 880, while the longer sine drops from 220 to 45
    // under the noise.
    SynthTone zap = Glide(Wave::SoftSquare, 0.0f, 0.14f, 440, 880, 0.15f);
    zap.LowPassHz = 2000;
    Mix(buffer, {Noise(0.0f, 0.5f, 1600, 0.6f), Glide(Wave::Sine, 0.0f, 0.6f, 220, 45, 0.7f), zap});
}

void BuyCoinsButton(SynthBuffer& buffer)
{
    SynthTone first = Pluck(Wave::SoftSquare, 0.0f, Hz(83), 0.08f, 0.3f);
    SynthTone second = Pluck(Wave::SoftSquare, 0.08f, Hz(88), 0.35f, 0.3f);
    first.LowPassHz = second.LowPassHz = 3500;
    Mix(buffer, {first, second, Pluck(Wave::Sine, 0.08f, Hz(100), 0.2f, 0.08f)});
}

void ReachedGoal(SynthBuffer& buffer)
{
    // The starts are at most 0.06 s apart while the notes last far longer, so they ring together
    // as a chord instead of a run.
    Mix(buffer,
        {Pluck(Wave::Sine, 0.00f, Hz(72), 0.7f, 0.3f), Pluck(Wave::Sine, 0.03f, Hz(76), 0.7f, 0.3f),
         Pluck(Wave::Sine, 0.06f, Hz(79), 0.7f, 0.3f),
         Pluck(Wave::Triangle, 0.09f, Hz(84), 0.65f, 0.25f),
         Pluck(Wave::Sine, 0.15f, Hz(96), 0.3f, 0.12f)});
}

void StarProgressBar(SynthBuffer& buffer)
{
    // The second tone enters at 1760, the frequency where this one ends, and carries the climb on
    // to 2637.
    SynthTone rise = Glide(Wave::Sine, 0.0f, 0.55f, 880, 1760, 0.4f);
    rise.VibratoHz = 7;
    rise.VibratoDepth = 0.01f;
    Mix(buffer, {rise, Glide(Wave::Triangle, 0.1f, 0.4f, 1760, 2637, 0.15f)});
}

void AwardBoosterPop(SynthBuffer& buffer)
{
    Mix(buffer, {Glide(Wave::Sine, 0.0f, 0.15f, 500, 1400, 0.6f), Noise(0.0f, 0.02f, 2500, 0.25f)});
}

// A steady shower with scattered drops, faded in and out; a few seconds long.
void Rain(SynthBuffer& buffer)
{
    buffer.Add({.Wave = Wave::Noise,
                .Duration = RainSeconds,
                .Volume = 0.35f,
                .Envelope = SynthEnvelope::Pad(0.5f, 0.8f),
                .LowPassHz = 1400});
    // A fixed seed gives the same drops in each clip made. Unsigned arithmetic wraps modulo 2^32,
    // which the generator relies on.
    std::uint32_t drop = 12345u;
    for (int index = 0; index < 40; ++index)
    {
        drop = drop * 1664525u + 1013904223u;
        // Starts range from 0.2 to 2.799 s, so the last 0.04 s drop ends within the clip. The
        // first number drawn is 87628868: modulo 2600 it leaves 1068, a start at 1.268 s.
        float start = 0.2f + float(drop % 2600u) / 1000.0f;
        // The low bits of such a generator repeat quickly, so the pitch uses the bits from 12 up.
        // The first drop gets 1393, thus 2893 Hz, and falls to 70% of that.
        float hz = 1500.0f + float((drop >> 12) % 2000u);
        buffer.Add(
            Glide(Wave::Sine, start, 0.04f, hz, hz * 0.7f, 0.08f + float(index % 4) * 0.02f));
    }
    // Comes after the loop so that it filters the shower and the drops together.
    buffer.LowPass(5000);
}

// Two short, falling beeps: urgent without being harsh.
void LastMove(SynthBuffer& buffer)
{
    SynthTone first = Pluck(Wave::SoftSquare, 0.0f, Hz(81), 0.12f, 0.35f);
    // Starts 0.04 s after the first beep ends; that gap keeps the two apart. The sines below
    // follow the same times.
    SynthTone second = Pluck(Wave::SoftSquare, 0.16f, Hz(76), 0.16f, 0.35f);
    first.LowPassHz = second.LowPassHz = 2500;
    Mix(buffer, {first, second, Pluck(Wave::Sine, 0.0f, Hz(69), 0.12f, 0.2f),
                 Pluck(Wave::Sine, 0.16f, Hz(64), 0.16f, 0.2f)});
}

// A bright bell for each star of a win.
void WinStar(SynthBuffer& buffer)
{
    Mix(buffer, {Pluck(Wave::Sine, 0.0f, Hz(91), 0.45f, 0.35f),
                 Pluck(Wave::Triangle, 0.0f, Hz(98), 0.3f, 0.2f),
                 Pluck(Wave::Sine, 0.05f, Hz(103), 0.25f, 0.12f), Noise(0.0f, 0.03f, 4000, 0.1f)});
}

void ButtonClick(SynthBuffer& buffer)
{
    Mix(buffer, {Glide(Wave::Triangle, 0.0f, 0.06f, 1200, 900, 0.5f)});
}

} // namespace

// The columns are name, seconds, peak and recipe. The seconds must cover the recipe's last tone:
// StarProgressBar's end at 0.55 s in a clip of 0.6 s. SoundEffectCount must match the number of
// rows: too many do not compile, while too few leave default entries whose recipe is null.
const std::array<SoundEffect, SoundEffectCount> SoundEffects = {{
    {"Connect", 0.16f, 0.5f, Connect},
    {"TileMatch", 0.5f, 0.6f, TileMatch},
    {"Ice", 0.45f, 0.5f, Ice},
    {"Jelly", 0.4f, 0.55f, Jelly},
    {"Stone", 0.38f, 0.6f, Stone},
    {"Wood", 0.25f, 0.55f, Wood},
    {"TileFalling", 0.22f, 0.3f, TileFalling},
    {"Collectable", 0.55f, 0.6f, Collectable},
    {"Booster", 0.7f, 0.7f, Booster},
    {"BuyCoinsButton", 0.5f, 0.5f, BuyCoinsButton},
    {"ReachedGoal", 0.9f, 0.6f, ReachedGoal},
    {"StarProgressBar", 0.6f, 0.55f, StarProgressBar},
    {"AwardBoosterPop", 0.2f, 0.55f, AwardBoosterPop},
    {"Rain", RainSeconds, 0.4f, Rain},
    {"ButtonClick", 0.08f, 0.45f, ButtonClick},
    {"LastMove", 0.4f, 0.5f, LastMove},
    {"WinStar", 0.6f, 0.5f, WinStar},
}};

Platform::Audio::AudioClip SoundEffect::Make() const
{
    return MakeTransposed(Name, 0);
}

// Compose must not be null. The length stays at Seconds because only the frequencies are scaled,
// not the times.
Platform::Audio::AudioClip SoundEffect::MakeTransposed(std::string_view name, int semitones) const
{
    SynthBuffer buffer(Seconds, false);
    // Twelve semitones double the frequency, 0 gives the factor 1 and 1 gives about 1.059. It is
    // set before Compose, which adds the tones it has to apply to.
    buffer.Transpose(std::exp2(float(semitones) / 12.0f));
    Compose(buffer);
    return buffer.ToClip(std::string(name), Peak);
}

} // namespace Quillaby
