#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The player's language: texts from compiled gettext catalogues
// (<folder>/<language>/LC_MESSAGES/quillaby.mo, read by MoCatalogue) and the
// digit group separator the language writes. English is the source: without a catalogue
// every text comes back as it was written.
namespace Quillaby::Platform
{

// The catalogue folder of the running executable: "locale" beside it (the
// build tree) or share/locale above it (an installed game); empty when none.
std::filesystem::path DefaultLocaleFolder();

// Reads the catalogues from `folder`. Until it is called, texts stay English.
void UseTranslations(const std::filesystem::path& folder);

// "en", then the languages with a catalogue in the folder, sorted.
std::vector<std::string> AvailableLanguages();

// The first language of LANGUAGE (a colon list), LC_ALL, LC_MESSAGES or LANG
// that has a catalogue ("de_DE.UTF-8" finds "de", "pt_BR" finds "pt_BR",
// "pt_PT" the other Portuguese); "en" when none has.
std::string EnvironmentLanguage();

// Shows texts in `language` from now on ("en" or one of AvailableLanguages);
// an empty or unknown one means EnvironmentLanguage(). Texts already built
// keep their words: the caller rebuilds what is on screen.
void SetLanguage(std::string_view language);
const std::string& CurrentLanguage();

// A text the player sees, in the current language. "" stays "".
const char* Tr(const char* text);
// A text that holds a count ("{0}"), in the form the language uses for `count`.
const char* TrPlural(const char* text, const char* plural, long count);
// A short text whose meaning depends on where it stands (`context` tells).
const char* TrContext(const char* context, const char* text);
// Marks a text kept in a constant for the catalogue; Tr translates it where it is shown.
constexpr const char* TrNoop(const char* text)
{
    return text;
}

// The separator of digit groups in the current language ("," in English).
std::string LanguageThousandsSeparator();

} // namespace Quillaby::Platform
