#pragma once

namespace Quillaby
{

namespace Platform
{
class IPrefs;
}

// Every stored value checked against its key's range (ProgressKeys::Ranges)
// before the game reads it, as a damaged or hand-edited store may hold
// anything: a number out of range is clamped, a value of the wrong type is
// deleted so the key's default applies, in one batch. Each such key is named
// on stderr, once.
namespace ProgressCheck
{

// The number of keys corrected.
int Repair(Platform::IPrefs& prefs, int maxLives);

} // namespace ProgressCheck

} // namespace Quillaby
