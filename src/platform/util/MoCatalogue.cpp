/*
 * Loads a compiled gettext catalogue into memory and answers lookups with pointers straight into
 * its bytes. Read hands the file's bytes to FromBytes, which learns the byte order from the first
 * word, walks the tables of originals and translations side by side and indexes them as views. The
 * header entry, stored under the empty text, then sets the plural rule and the number of forms
 * that FindPlural works with. The index copies no text, so a returned pointer is good only while
 * the catalogue's buffer exists.
 */
#include "platform/util/MoCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Quillaby::Platform
{

namespace
{

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;

struct Reader
{
    std::string_view bytes;
    bool swapped = false;

    std::optional<std::uint32_t> Word(std::size_t offset) const
    {
        // Tested in this order so the subtraction cannot wrap; in 20 bytes, offset 16 is the last
        // that holds a word.
        if (offset > bytes.size() || bytes.size() - offset < 4)
            return std::nullopt;
        std::uint32_t word = 0;
        std::memcpy(&word, bytes.data() + offset, 4);
        return swapped ? __builtin_bswap32(word) : word;
    }

    // The string of table entry `index` (its length, then its offset); it
    // must end with the NUL that follows it in the file.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const
    {
        const std::size_t entry = std::size_t(table) + std::size_t(index) * 8;
        const auto length = Word(entry);
        const auto offset = Word(entry + 4);
        // More than `length` bytes must remain, as the NUL needs one too: a length of 3 at offset
        // 10 takes at least 14 bytes.
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset <= *length ||
            bytes[*offset + *length] != '\0')
            return std::nullopt;
        return bytes.substr(*offset, *length);
    }
};

// The rest of the line after `name`, or empty when the name is absent.
std::string_view HeaderField(std::string_view header, std::string_view name)
{
    const std::size_t at = header.find(name);
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = header.substr(at + name.size());
    return rest.substr(0, rest.find('\n'));
}

} // namespace

std::optional<MoCatalogue> MoCatalogue::Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return FromBytes(std::move(bytes).str());
}

std::optional<MoCatalogue> MoCatalogue::FromBytes(std::string bytes)
{
    MoCatalogue catalogue;
    catalogue.bytes = std::make_unique<std::string>(std::move(bytes));
    Reader reader{*catalogue.bytes};
    const auto magic = reader.Word(0);
    if (!magic || (*magic != Magic && *magic != SwappedMagic))
        return std::nullopt;
    // Must be set before the next reads, which depend on the file's byte order.
    reader.swapped = *magic == SwappedMagic;
    const auto count = reader.Word(8);
    const auto originals = reader.Word(12);
    const auto translations = reader.Word(16);
    if (!count || !originals || !translations)
        return std::nullopt;
    for (std::uint32_t index = 0; index < *count; ++index)
    {
        const auto original = reader.String(*originals, index);
        const auto translation = reader.String(*translations, index);
        if (!original || !translation)
            continue;
        // A plural's original is "singular\0plural": it is found by the singular.
        catalogue.entries.emplace(original->substr(0, original->find('\0')), *translation);
    }
    catalogue.ReadHeader();
    return catalogue;
}

// "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : …);" in the entry of "".
void MoCatalogue::ReadHeader()
{
    const auto header = entries.find("");
    if (header == entries.end())
        return;
    const std::string_view plural = HeaderField(header->second, "Plural-Forms:");
    const std::string_view count = HeaderField(plural, "nplurals=");
    const std::string_view expression = HeaderField(plural, "plural=");
    const std::string_view ruleText = expression.substr(0, expression.find(';'));
    const auto parsed = PluralRule::Parse(ruleText);
    const unsigned long declared = std::strtoul(std::string(count).c_str(), nullptr, 10);
    // Rule and form count change together or not at all; otherwise n != 1 stays with its two
    // forms.
    if (parsed && declared > 0)
    {
        rule = *parsed;
        forms = declared;
    }
}

const char* MoCatalogue::Find(std::string_view text) const
{
    const auto found = entries.find(text);
    // The empty text would find the header, which is no translation. The pointer serves as a C
    // string because String checked the closing NUL.
    return found == entries.end() || text.empty() ? nullptr : found->second.data();
}

const char* MoCatalogue::FindPlural(std::string_view text, unsigned long count) const
{
    const auto found = entries.find(text);
    if (found == entries.end() || text.empty())
        return nullptr;
    std::string_view rest = found->second;
    const unsigned long form = rule.FormOf(count);
    if (form >= forms)
        return nullptr;
    // Each pass drops one form and its NUL: form 2 of "a\0b\0c" is "c", after two passes. A
    // translation with too few forms gives null.
    for (unsigned long skipped = 0; skipped < form; ++skipped)
    {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos)
            return nullptr;
        rest.remove_prefix(end + 1);
    }
    return rest.data();
}

} // namespace Quillaby::Platform
