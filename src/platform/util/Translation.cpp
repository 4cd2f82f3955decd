#include "platform/util/Translation.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <libintl.h>

#ifndef __EMSCRIPTEN__
// glibc caches its lookups until this counter moves; the browser's C library
// keeps no such cache (and no catalogues are packed for it yet).
extern "C" int _nl_msg_cat_cntr;
#endif

namespace Quillaby::Platform
{

namespace
{

constexpr const char* Domain = "quillaby";
constexpr const char* Source = "en";

struct TranslationState
{
    std::filesystem::path folder;
    std::vector<std::string> languages{Source};
    std::string current = Source;
};

TranslationState& State()
{
    static TranslationState state;
    return state;
}

bool Translating()
{
    return !State().folder.empty() && State().current != Source;
}

bool IsAvailable(std::string_view language)
{
    const auto& languages = State().languages;
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// "de_DE.UTF-8@euro" as a language with a catalogue, or "" when it has none.
std::string Resolve(std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view base = name.substr(0, name.find('_'));
    if (name.empty() || name == "C" || name == "POSIX")
        return "";
    if (IsAvailable(name))
        return std::string(name);
    if (IsAvailable(base))
        return std::string(base);
    for (const std::string& language : State().languages)
        if (language.starts_with(std::string(base) + "_"))
            return language;
    return "";
}

std::vector<std::string> CataloguesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> languages{Source};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (std::filesystem::is_regular_file(entry.path() / "LC_MESSAGES" / "quillaby.mo", error))
            languages.push_back(entry.path().filename().string());
    std::sort(languages.begin() + 1, languages.end());
    return languages;
}

} // namespace

std::filesystem::path DefaultLocaleFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto folder = executable.parent_path();
    for (const auto& candidate : {folder / "locale", folder.parent_path() / "share" / "locale"})
        if (std::filesystem::is_directory(candidate, error))
            return candidate;
    return {};
}

void UseTranslations(const std::filesystem::path& folder)
{
    State().folder = folder;
    State().languages = CataloguesIn(folder);
    bindtextdomain(Domain, folder.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
}

std::vector<std::string> AvailableLanguages()
{
    return State().languages;
}

std::string EnvironmentLanguage()
{
    if (const char* list = std::getenv("LANGUAGE"))
    {
        std::string_view rest = list;
        while (!rest.empty())
        {
            const std::size_t colon = rest.find(':');
            if (std::string language = Resolve(rest.substr(0, colon)); !language.empty())
                return language;
            rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
        {
            std::string language = Resolve(value);
            return language.empty() ? Source : language;
        }
    }
    return Source;
}

void SetLanguage(std::string_view language)
{
    std::string chosen = language == Source ? Source : Resolve(language);
    if (chosen.empty())
        chosen = EnvironmentLanguage();
    State().current = chosen;
    if (State().folder.empty())
        return;
    // gettext reads LANGUAGE on every lookup but honours it only outside the
    // "C" locale; C.UTF-8 is always there, so no installed locale is needed.
    // The process's number formatting (LC_NUMERIC) stays "C". setenv is not
    // safe beside threads that read the environment: call this from the main
    // thread while no worker starts.
    setenv("LANGUAGE", chosen.c_str(), 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");
#ifndef __EMSCRIPTEN__
    ++_nl_msg_cat_cntr;
#endif
}

const std::string& CurrentLanguage()
{
    return State().current;
}

const char* Tr(const char* text)
{
    if (!Translating() || !*text)
        return text;
    return dgettext(Domain, text);
}

const char* TrPlural(const char* text, const char* plural, long count)
{
    if (!Translating())
        return count == 1 ? text : plural;
    return dngettext(Domain, text, plural, static_cast<unsigned long>(count < 0 ? -count : count));
}

const char* TrContext(const char* context, const char* text)
{
    if (!Translating())
        return text;
    std::string key = std::string(context) + '\004' + text;
    const char* translated = dgettext(Domain, key.c_str());
    return translated == key.c_str() ? text : translated;
}

std::string LanguageThousandsSeparator()
{
    // TRANSLATORS: the character between groups of three digits in large
    // numbers, as your language writes 1,250 (a dot, a narrow no-break space…).
    return TrContext("digit group separator", ",");
}

} // namespace Quillaby::Platform
