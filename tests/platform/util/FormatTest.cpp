/*
 * Checks the text helpers for templates, padded numbers, digit grouping and countdowns, mostly as
 * tables of inputs with their exact output. One test changes the process environment to vary the
 * locale and puts it back afterwards.
 */
#include "platform/util/Format.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

namespace Quillaby::Platform
{
namespace
{

TEST(FormatTest, FillsNumberedPlaceholders)
{
    EXPECT_EQ(FormatText("You purchased {0} coins!", 1250), "You purchased 1250 coins!");
    EXPECT_EQ(FormatText("Levels/{0}", 12), "Levels/12");
    // Arguments may be used out of order, repeatedly and with mixed string types.
    EXPECT_EQ(FormatText("{1} then {0}, {1}", "a", std::string("b")), "b then a, b");
    EXPECT_EQ(FormatText("{0}", WithThousands(1250)), "1,250");
}

TEST(FormatTest, BadTemplateComesBackUnchanged)
{
    // An unclosed brace, an index past the arguments, stray braces, a format suffix and a name:
    // each makes the whole template come back as it was.
    const char* templates[] = {"You earned {0 coins!", "{1}", "}{", "{0:Q}", "{x}"};
    for (const auto* pattern : templates)
    {
        EXPECT_EQ(FormatText(pattern, 5), pattern);
    }
}

TEST(FormatTest, TwoDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00"}, {7, "07"}, {59, "59"}, {123, "123"}, {-7, "-07"}};
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(TwoDigits(value), text);
    }
}

TEST(FormatTest, ThousandsSeparators)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1250, "1,250"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1000, "-1,000"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(WithThousands(value), text);
    }
}

TEST(FormatTest, GroupsTakeTheGivenSeparator)
{
    // The literal is split after each escape because a hex escape takes in the hex digits that
    // follow it, and "234" would become part of it.
    const std::pair<const char*, const char*> cases[] = {{".", "-1.234.567"},
                                                         {"\xe2\x80\xaf", "-1\xe2\x80\xaf"
                                                                          "234\xe2\x80\xaf"
                                                                          "567"},
                                                         {"'", "-1'234'567"}};
    for (const auto& [separator, text] : cases)
    {
        EXPECT_EQ(WithThousands(-1234567, separator), text) << separator;
    }
}

TEST(FormatTest, NumberSettingsWithoutAGroupSeparatorUseACommaAndLeaveTheProcessLocale)
{
    const char* before = std::getenv("LC_ALL");
    // Copied at once, since setenv may invalidate the pointer from getenv. The pointer itself
    // still tells an unset variable from an empty one when restoring.
    const std::string saved = before ? before : "";
    for (const char* locale : {"C", "POSIX", "xx_NOWHERE.UTF-8"})
    {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(LocaleThousandsSeparator(), ",") << locale;
    }
    before ? setenv("LC_ALL", saved.c_str(), 1) : unsetenv("LC_ALL");
    // A null argument asks for the current locale without changing it.
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(FormatTest, CountdownShowsMinutesAndSecondsOnly)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {600, "10:00"}, {599, "09:59"}, {0, "00:00"}, {3600, "00:00"}, {3661, "01:01"}};
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(MinutesSeconds(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
    // One tick short of ten minutes, so fractions of a second must be cut off, not rounded up.
    EXPECT_EQ(MinutesSeconds(TimeSpan(5'999'999'999)), "09:59");
}

} // namespace
} // namespace Quillaby::Platform
