/*
 * Parses plural rules written as C expressions over n and checks the number each yields for given
 * counts. Parse turns a text into a rule or refuses it, and FormOf then evaluates the rule for one
 * count. The tests cover real language rules, operator precedence and malformed texts.
 */
#include "platform/util/PluralRule.h"

#include <gtest/gtest.h>
#include <string>

namespace Quillaby::Platform
{
namespace
{

constexpr const char* Polish = "(n == 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % "
                               "100 >= 20) ? 1 : 2)";
// The first condition sends 21 and 101 to form 0 but holds back 11 and 111, which fail the n % 100
// != 11 part and end at form 2.
constexpr const char* Russian = "(n % 10 == 1 && n % 100 != 11 ? 0 : n % 10 >= 2 && n % 10 <= 4 && "
                                "(n % 100 < 10 || n % 100 >= 20) ? 1 : 2)";

struct Case
{
    const char* Rule;
    unsigned long N;
    // A plural form for the language rules, but simply the expression's value in the operator
    // test.
    unsigned long Form;
};

TEST(PluralRuleTest, LanguagesTakeTheFormTheirGrammarAsks)
{
    // Polish: 1 moneta, 2-4 monety (but 12-14 monet), 5 monet, 22 monety.
    // Russian: 1 and 21 монета, 11 монет, 3 монеты, 13 монет, 101 монета.
    const Case cases[] = {
        {Polish, 1, 0},    {Polish, 2, 1},    {Polish, 4, 1},    {Polish, 5, 2},
        {Polish, 12, 2},   {Polish, 14, 2},   {Polish, 22, 1},   {Polish, 25, 2},
        {Polish, 0, 2},    {Polish, 102, 1},  {Polish, 112, 2},  {Russian, 1, 0},
        {Russian, 21, 0},  {Russian, 11, 2},  {Russian, 3, 1},   {Russian, 13, 2},
        {Russian, 5, 2},   {Russian, 101, 0}, {Russian, 111, 2}, {"(n > 1)", 0, 0},
        {"(n > 1)", 1, 0}, {"(n > 1)", 2, 1}, {"n != 1", 0, 1},  {"n != 1", 1, 0},
    };
    for (const Case& c : cases)
    {
        const auto rule = PluralRule::Parse(c.Rule);
        ASSERT_TRUE(rule) << c.Rule;
        EXPECT_EQ(rule->FormOf(c.N), c.Form) << c.Rule << " n=" << c.N;
    }
}

TEST(PluralRuleTest, OperatorsBindAsInC)
{
    // Many rows give another result if grouped wrongly: n - 1 - 1 for 5 is 3, but 5 if grouped
    // from the right, and n == 0 || n == 1 && 0 for 0 is 1, but 0 if || bound tighter.
    const Case cases[] = {
        {"2 + 3 * n", 4, 14},
        {"(2 + 3) * n", 4, 20},
        {"n - 1 - 1", 5, 3},
        {"n / 2 * 2", 5, 4},
        {"n == 1 ? 5 : n == 2 ? 6 : 7", 2, 6},
        {"n == 1 ? 5 : n == 2 ? 6 : 7", 9, 7},
        {"n == 0 || n == 1 && 0", 0, 1},
        {"!n", 0, 1},
        {"!!n", 7, 1},
        {"n<=2", 2, 1},
        {"n<2", 2, 0},
        {"n>=2", 2, 1},
        {"n>2", 2, 0},
        {"1 < 2 == 1", 0, 1},
        // No fault from a hostile rule: a division by zero is 0.
        {"10 / n", 0, 0},
        {"n % 0", 7, 0},
    };
    for (const Case& c : cases)
    {
        const auto rule = PluralRule::Parse(c.Rule);
        ASSERT_TRUE(rule) << c.Rule;
        EXPECT_EQ(rule->FormOf(c.N), c.Form) << c.Rule << " n=" << c.N;
    }
    // A rule built without a text acts as n != 1.
    EXPECT_EQ(PluralRule().FormOf(1), 0u);
    EXPECT_EQ(PluralRule().FormOf(2), 1u);
}

TEST(PluralRuleTest, TextsThatAreNoRuleAreRefused)
{
    // Both are valid C, yet nesting this deep is refused, while a short chain such as !!n is
    // accepted above.
    const std::string deep = std::string(500, '(') + "n" + std::string(500, ')');
    const std::string negations = std::string(500, '!') + "n";
    for (const std::string& text :
         {std::string(""), std::string("n +"), std::string("(n"), std::string("n)"),
          std::string("n ? 1"), std::string("x"), std::string("n == == 1"), std::string("1 ? : 2"),
          std::string("n = 1"), std::string("n 1"), std::string("-n"), deep, negations})
        EXPECT_FALSE(PluralRule::Parse(text)) << text.substr(0, 20);
}

} // namespace
} // namespace Quillaby::Platform
