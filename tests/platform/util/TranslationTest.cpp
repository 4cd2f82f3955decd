/*
 * Checks how the language is chosen and what the translated texts, plurals and numbers then look
 * like, against the catalogues in QUILLABY_LOCALE_DIR. The environment and the current language
 * are shared by the whole process, so the fixture clears the language variables before each test
 * and restores them afterwards. Tests either set variables and ask for the environment's language,
 * or call SetLanguage first, since later lookups depend on it.
 */
#include "platform/util/Translation.h"

#include "platform/util/Format.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Quillaby::Platform
{
namespace
{

// Sets the language variables for one test and puts them back after it.
class TranslationTest : public testing::Test
{
protected:
    static constexpr const char* Variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    TranslationTest()
    {
        for (const char* variable : Variables)
        {
            const char* value = std::getenv(variable);
            // The value is copied because changing the environment may invalidate the pointer from
            // getenv. An unset variable is kept apart from an empty one, so that it can be unset
            // again.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
        UseTranslations(QUILLABY_LOCALE_DIR);
    }

    ~TranslationTest() override
    {
        // Leaves English behind, so a language chosen here does not reach the next test.
        SetLanguage("en");
        // Entries of saved pair with Variables by index, which relies on the constructor filling
        // them in the same order.
        for (std::size_t i = 0; i < saved.size(); ++i)
            saved[i] ? setenv(Variables[i], saved[i]->c_str(), 1) : unsetenv(Variables[i]);
    }

    std::vector<std::optional<std::string>> saved;
};

TEST_F(TranslationTest, TheEnvironmentNamesTheFirstLanguageWithACatalogue)
{
    // A null pointer stands for an unset variable.
    struct Case
    {
        const char* Language;
        const char* All;
        const char* Lang;
        const char* Expected;
    };
    // LANGUAGE is a colon-separated list tried in order: in xx:fr_CA:de, xx has no catalogue and
    // fr_CA settles for fr. LC_ALL outranks LANG, so C there gives English despite a German LANG.
    // Encoding and modifier suffixes are ignored, and pt_PT takes the Brazilian catalogue.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "en"},
        {"de", nullptr, nullptr, "de"},
        {"xx:fr_CA:de", nullptr, nullptr, "fr"},
        {"pt_BR", nullptr, nullptr, "pt_BR"},
        {"pt_PT", nullptr, nullptr, "pt_BR"},
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, "nl_NL.UTF-8@euro", "de_DE.UTF-8", "nl"},
        {nullptr, "C", "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {"xx", nullptr, "it_IT", "it"},
    };
    for (const auto& c : cases)
    {
        const std::pair<const char*, const char*> values[] = {
            {"LANGUAGE", c.Language}, {"LC_ALL", c.All}, {"LANG", c.Lang}};
        // Each row sets or unsets all three variables, so nothing remains from the row before.
        // LC_MESSAGES stays unset from the constructor.
        for (const auto& [variable, value] : values)
            value ? setenv(variable, value, 1) : unsetenv(variable);
        EXPECT_EQ(EnvironmentLanguage(), c.Expected)
            << (c.Language ? c.Language : "-") << " " << (c.All ? c.All : "-") << " "
            << (c.Lang ? c.Lang : "-");
    }
}

TEST_F(TranslationTest, EveryShippedLanguageHasACatalogue)
{
    // The order is compared too: English first, then the others by code. A catalogue added to the
    // folder needs an entry here.
    const std::vector<std::string> expected = {"en", "de", "es",    "fr", "it",
                                               "nl", "pl", "pt_BR", "ru"};
    EXPECT_EQ(AvailableLanguages(), expected);
}

TEST_F(TranslationTest, TextsComeInTheChosenLanguageAndBackInEnglish)
{
    SetLanguage("de");
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_STREQ(Tr("Play"), "Spielen");
    EXPECT_EQ(FormatText(Tr("Level {0}"), 12), "Level 12");
    // Gettext catalogues keep their header under the empty text, so this must give back an empty
    // text and not the header.
    EXPECT_STREQ(Tr(""), "");
    EXPECT_STREQ(Tr("A text no catalogue has"), "A text no catalogue has");
    SetLanguage("fr");
    EXPECT_EQ(FormatText(Tr("Level {0}"), 12), "Niveau 12");
    SetLanguage("en");
    EXPECT_STREQ(Tr("Play"), "Play");
    // An unknown language falls back to the environment's.
    setenv("LANGUAGE", "ru", 1);
    SetLanguage("xx");
    EXPECT_EQ(CurrentLanguage(), "ru");
}

TEST_F(TranslationTest, CountsTakeTheFormOfTheLanguage)
{
    // The same text serves as singular and plural, which is why English gives "1 coins" at the
    // end.
    const char* text = "You earned {0} coins!";
    SetLanguage("ru");
    const std::pair<long, const char*> russian[] = {{1, "Вы получили 1 монету!"},
                                                    {3, "Вы получили 3 монеты!"},
                                                    {5, "Вы получили 5 монет!"},
                                                    {11, "Вы получили 11 монет!"},
                                                    {21, "Вы получили 21 монету!"}};
    // The count is passed twice: TrPlural picks the form with it, and FormatText writes it in
    // place of {0}.
    for (const auto& [count, expected] : russian)
        EXPECT_EQ(FormatText(TrPlural(text, text, count), count), expected) << count;
    SetLanguage("pl");
    EXPECT_EQ(FormatText(TrPlural(text, text, 22), 22), "Zdobywasz 22 monety!");
    EXPECT_EQ(FormatText(TrPlural(text, text, 25), 25), "Zdobywasz 25 monet!");
    SetLanguage("en");
    EXPECT_EQ(FormatText(TrPlural(text, text, 1), 1), "You earned 1 coins!");
}

TEST_F(TranslationTest, NumbersGroupTheirDigitsAsTheLanguageWrites)
{
    // French groups with a narrow no-break space (U+202F) and Russian with a no-break space
    // (U+00A0), so an ordinary space would not match.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "1.250"}, {"fr", "1\u202f250"}, {"ru", "1\u00a0250"}, {"pt_BR", "1.250"}};
    for (const auto& [language, expected] : cases)
    {
        SetLanguage(language);
        EXPECT_EQ(WithLocaleThousands(1250), expected) << language;
    }
}

} // namespace
} // namespace Quillaby::Platform
