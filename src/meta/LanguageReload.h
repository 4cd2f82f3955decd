#pragma once

namespace Quillaby
{

// A change of language builds the home screen again to show it; the new
// screen opens the settings again, so the next press picks the next language.
struct LanguageReload
{
    bool ReopenSettings = false;
};

} // namespace Quillaby
