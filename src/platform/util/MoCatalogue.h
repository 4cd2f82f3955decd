#pragma once

#include "platform/util/PluralRule.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quillaby::Platform
{

// One language's texts from a compiled gettext catalogue (a .mo file, as
// msgfmt writes it), read whole and looked up by the English text. The same
// reader serves every build: the browser's C library has no working gettext.
class MoCatalogue
{
public:
    // None when the file cannot be read or is not a catalogue. Entries that
    // point outside the file are left out.
    static std::optional<MoCatalogue> Read(const std::filesystem::path& file);
    static std::optional<MoCatalogue> FromBytes(std::string bytes);

    // The translation of `text` ("context\004text" for a text in context);
    // null when the catalogue has none. It lives as long as the catalogue.
    const char* Find(std::string_view text) const;
    // The form of a text with a plural for `count`; null when there is none.
    const char* FindPlural(std::string_view text, unsigned long count) const;

    MoCatalogue(MoCatalogue&&) = default;
    MoCatalogue& operator=(MoCatalogue&&) = default;

private:
    MoCatalogue() = default;
    void ReadHeader();

    // On the heap, so the views below stay put when the catalogue moves.
    std::unique_ptr<std::string> bytes;
    // English text (the singular of a plural) to its translation, every form
    // of a plural one after the other, each ended by a NUL.
    std::unordered_map<std::string_view, std::string_view> entries;
    PluralRule rule;
    unsigned long forms = 2;
};

} // namespace Quillaby::Platform
