#include "platform/util/MoCatalogue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby::Platform
{
namespace
{

using Entries = std::vector<std::pair<std::string, std::string>>;

// A catalogue laid out as msgfmt writes one: the header, the table of the
// originals, the table of the translations, then the strings, each NUL-ended.
struct MoFile
{
    Entries entries;
    bool bigEndian = false;

    void Word(std::string& out, std::uint32_t word) const
    {
        for (int i = 0; i < 4; ++i)
        {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out += char((word >> shift) & 0xff);
        }
    }

    std::string Bytes() const
    {
        const auto count = std::uint32_t(entries.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * count;
        std::string strings;
        std::string tables[2];
        const std::uint32_t stringsAt = translations + 8 * count;
        for (int table = 0; table < 2; ++table)
            for (const auto& entry : entries)
            {
                const std::string& text = table == 0 ? entry.first : entry.second;
                Word(tables[table], std::uint32_t(text.size()));
                Word(tables[table], stringsAt + std::uint32_t(strings.size()));
                strings += text + '\0';
            }
        std::string out;
        Word(out, 0x950412de);
        for (const std::uint32_t word : {0u, count, originals, translations, 0u, 0u})
            Word(out, word);
        return out + tables[0] + tables[1] + strings;
    }
};

const std::string PolishHeader =
    "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=(n == 1 ? 0 : n "
    "% 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2);\n";

const Entries PolishEntries = {
    {"", PolishHeader},
    {"Play", "Graj"},
    {std::string("button\004Back"), "Wstecz"},
    {std::string("{0} coin\0{0} coins", 18), std::string("{0} moneta\0{0} monety\0{0} monet", 31)},
};

TEST(MoCatalogueTest, FindsTextsContextsAndEveryPluralForm)
{
    for (const bool bigEndian : {false, true})
    {
        const auto catalogue = MoCatalogue::FromBytes(MoFile{PolishEntries, bigEndian}.Bytes());
        ASSERT_TRUE(catalogue) << bigEndian;
        EXPECT_STREQ(catalogue->Find("Play"), "Graj");
        EXPECT_STREQ(catalogue->Find("button\004Back"), "Wstecz");
        EXPECT_EQ(catalogue->Find("Back"), nullptr);
        EXPECT_EQ(catalogue->Find("Missing"), nullptr);
        // The header is no text of the game.
        EXPECT_EQ(catalogue->Find(""), nullptr);
        const std::pair<unsigned long, const char*> forms[] = {
            {1, "{0} moneta"}, {3, "{0} monety"}, {5, "{0} monet"}, {22, "{0} monety"}};
        for (const auto& [count, expected] : forms)
            EXPECT_STREQ(catalogue->FindPlural("{0} coin", count), expected) << count;
    }
}

TEST(MoCatalogueTest, APluralWithoutItsFormOrRuleFallsBack)
{
    // Two forms given of the three declared: the third is missing, not invented.
    auto entries = PolishEntries;
    entries.back().second = std::string("{0} moneta\0{0} monety", 21);
    const auto shortOfForms = MoCatalogue::FromBytes(MoFile{entries}.Bytes());
    ASSERT_TRUE(shortOfForms);
    EXPECT_STREQ(shortOfForms->FindPlural("{0} coin", 2), "{0} monety");
    EXPECT_EQ(shortOfForms->FindPlural("{0} coin", 5), nullptr);

    // A rule that cannot be read: English's, n != 1.
    entries = PolishEntries;
    entries.front().second = "Plural-Forms: nplurals=3; plural=n ==;\n";
    const auto badRule = MoCatalogue::FromBytes(MoFile{entries}.Bytes());
    ASSERT_TRUE(badRule);
    EXPECT_STREQ(badRule->FindPlural("{0} coin", 1), "{0} moneta");
    EXPECT_STREQ(badRule->FindPlural("{0} coin", 5), "{0} monety");
}

TEST(MoCatalogueTest, ADamagedFileNeverReadsOutsideItself)
{
    const std::string good = MoFile{PolishEntries}.Bytes();
    EXPECT_FALSE(MoCatalogue::FromBytes(""));
    EXPECT_FALSE(MoCatalogue::FromBytes("not a catalogue at all, just text"));
    // Cut anywhere: either refused or with only what is whole (checked under
    // the sanitizers for reads past the end).
    for (std::size_t length = 0; length < good.size(); ++length)
        if (const auto cut = MoCatalogue::FromBytes(good.substr(0, length)))
        {
            const char* play = cut->Find("Play");
            EXPECT_TRUE(!play || std::string(play) == "Graj") << length;
        }

    // An entry pointing past the end is left out, the others are kept.
    std::string pointsOut = good;
    const std::size_t playTranslation = 28 + 8 * PolishEntries.size() + 8 * 1 + 4;
    pointsOut[playTranslation + 3] = char(0x7f);
    const auto kept = MoCatalogue::FromBytes(pointsOut);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Find("Play"), nullptr);
    EXPECT_STREQ(kept->Find("button\004Back"), "Wstecz");

    // A string not ended by its NUL is left out too.
    std::string unended = good;
    const std::size_t graj = unended.find("Graj");
    unended[graj + 4] = 'X';
    const auto withoutEnd = MoCatalogue::FromBytes(unended);
    ASSERT_TRUE(withoutEnd);
    EXPECT_EQ(withoutEnd->Find("Play"), nullptr);
}

TEST(MoCatalogueTest, AFileThatIsNotThereIsNoCatalogue)
{
    EXPECT_FALSE(MoCatalogue::Read("/nonexistent/quillaby.mo"));
}

} // namespace
} // namespace Quillaby::Platform
