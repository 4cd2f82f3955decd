/*
 * Shapes a tone's loudness by multiplying the attack, decay or sustain level by the release ramp,
 * so the two may overlap.
 */
#include "platform/audio/SynthEnvelope.h"

#include <algorithm>

namespace Quillaby::Platform::Audio
{

float SynthEnvelope::Gain(float t, float duration) const
{
    if (t < 0.0f || t >= duration)
        return 0.0f;
    float attack = std::max(Attack, MinimumRamp);
    float release = std::max(Release, MinimumRamp);
    float level = Sustain;
    if (t < attack)
        level = t / attack;
    else if (t < attack + Decay)
    {
        // Halfway through with Sustain 0.7, the level is 0.7 + 0.3 * 0.25 = 0.775.
        float fall = 1.0f - (t - attack) / Decay;
        level = Sustain + (1.0f - Sustain) * fall * fall;
    }
    float untilEnd = duration - t;
    if (untilEnd < release)
        level *= untilEnd / release;
    return level;
}

} // namespace Quillaby::Platform::Audio
