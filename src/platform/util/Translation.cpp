/*
 * Picks the language of the game's texts and looks them up in gettext catalogues, falling back to
 * the English wording in the code. UseTranslations lists the languages a folder offers,
 * SetLanguage matches a request or the environment against that list, and the lookups read the
 * catalogue chosen there. They share one process-wide state, so UseTranslations has to come before
 * SetLanguage: until then the list holds just "en" and every request ends there.
 */
#include "platform/util/Translation.h"

#include "platform/util/MoCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <map>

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
    // Every catalogue read stays: texts taken from it may still be on screen.
    std::map<std::filesystem::path, std::optional<MoCatalogue>> read;
    // Points into `read`, or is null when texts come back as written. Map nodes stay in place on
    // insertion, so loading another language does not invalidate it.
    const MoCatalogue* catalogue = nullptr;
};

TranslationState& State()
{
    static TranslationState state;
    return state;
}

// Reads a file at most once. A failed read is kept as an empty optional, so later calls give null
// without trying that path again.
const MoCatalogue* CatalogueOf(const std::string& language)
{
    if (State().folder.empty() || language == Source)
        return nullptr;
    const auto file = State().folder / language / "LC_MESSAGES" / (std::string(Domain) + ".mo");
    auto found = State().read.find(file);
    if (found == State().read.end())
        found = State().read.emplace(file, MoCatalogue::Read(file)).first;
    return found->second ? &*found->second : nullptr;
}

bool IsAvailable(std::string_view language)
{
    const auto& languages = State().languages;
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// "de_DE.UTF-8@euro" as a language with a catalogue, or "" when it has none.
std::string Resolve(std::string_view name)
{
    // "pt_PT.UTF-8" becomes "pt_PT" with the base "pt". When neither is available, the loop below
    // takes the first listed language starting with "pt_", such as "pt_BR".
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
    // With an error code, a missing folder yields no entries instead of throwing, which leaves
    // just "en".
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (std::filesystem::is_regular_file(entry.path() / "LC_MESSAGES" / "quillaby.mo", error))
            languages.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted, but from the second on: "en" must
    // stay first.
    std::sort(languages.begin() + 1, languages.end());
    return languages;
}

} // namespace

std::filesystem::path DefaultLocaleFolder()
{
#ifdef __EMSCRIPTEN__
    // Packed with the browser game's data.
    return "/locale";
#else
    std::error_code error;
    // Linux links the running program here, so the working directory does not matter. For
    // /opt/game/bin/quillaby the loop tries /opt/game/bin/locale, then /opt/game/share/locale.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto folder = executable.parent_path();
    for (const auto& candidate : {folder / "locale", folder.parent_path() / "share" / "locale"})
        if (std::filesystem::is_directory(candidate, error))
            return candidate;
    return {};
#endif
}

void UseTranslations(const std::filesystem::path& folder)
{
    // Set first, because CatalogueOf builds its path from the folder. The current language is
    // kept, not matched anew.
    State().folder = folder;
    State().languages = CataloguesIn(folder);
    State().catalogue = CatalogueOf(State().current);
}

std::vector<std::string> AvailableLanguages()
{
    return State().languages;
}

std::string EnvironmentLanguage()
{
    if (const char* list = std::getenv("LANGUAGE"))
    {
        // Entries without a catalogue are passed over: for "fr:de" with only "de" present, "fr"
        // resolves to "" and "de" is returned.
        std::string_view rest = list;
        while (!rest.empty())
        {
            const std::size_t colon = rest.find(':');
            if (std::string language = Resolve(rest.substr(0, colon)); !language.empty())
                return language;
            // The last entry has no colon, and npos + 1 would wrap to 0 and repeat that entry
            // forever.
            rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides alone: LC_ALL=C gives "en" even when LANG
        // names an available language.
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
    // EnvironmentLanguage gives "en" at worst, so the current language is never empty.
    if (chosen.empty())
        chosen = EnvironmentLanguage();
    State().current = chosen;
    State().catalogue = CatalogueOf(chosen);
}

const std::string& CurrentLanguage()
{
    return State().current;
}

// Without a translation the argument pointer itself comes back, so the caller's text must outlive
// the result.
const char* Tr(const char* text)
{
    const MoCatalogue* catalogue = State().catalogue;
    const char* translated = catalogue ? catalogue->Find(text) : nullptr;
    return translated ? translated : text;
}

const char* TrPlural(const char* text, const char* plural, long count)
{
    const MoCatalogue* catalogue = State().catalogue;
    const unsigned long magnitude = static_cast<unsigned long>(count < 0 ? -count : count);
    const char* translated = catalogue ? catalogue->FindPlural(text, magnitude) : nullptr;
    return translated ? translated : count == 1 ? text : plural;
}

const char* TrContext(const char* context, const char* text)
{
    const MoCatalogue* catalogue = State().catalogue;
    if (!catalogue)
        return text;
    // Gettext stores such a text under context, the byte 4, then text, so one word can have a
    // different translation in each context.
    const char* translated = catalogue->Find(std::string(context) + '\004' + text);
    return translated ? translated : text;
}

std::string LanguageThousandsSeparator()
{
    // TRANSLATORS: the character between groups of three digits in large
    // numbers, as your language writes 1,250 (a dot, a narrow no-break space…).
    return TrContext("digit group separator", ",");
}

} // namespace Quillaby::Platform
