/*
 * Finds the size an SVG declares from the text of its opening tag alone, so no drawing is parsed
 * or rasterised. ReadSvgDeclaredSize reads the start of a file and passes it to SvgDeclaredSize,
 * which cuts out the tag and looks up attributes in it. Width and height decide when both are
 * present, otherwise the viewBox does. Fractions round up to whole pixels, and a failure at any
 * step comes back as an empty optional.
 */
#include "platform/render/SvgHeader.h"

#include "platform/util/Compat.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace Quillaby::Platform::Render
{
namespace
{

// The svg tag sits after at most an XML declaration and a comment or two.
constexpr std::size_t HeaderBytes = 4096;

// The value is returned without its quotes as a view into `tag`, so it lives only as long as that
// text. A hit that turns out not to be an attribute is skipped and the search goes on.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
    {
        // A whole attribute name: not the end of another ("stroke-width").
        const char before = at > 0 ? tag[at - 1] : ' ';
        std::size_t cursor = at + name.size();
        if (before != ' ' && before != '\n' && before != '\t' && before != '\r')
            continue;
        while (cursor < tag.size() && tag[cursor] == ' ')
            ++cursor;
        if (cursor + 1 >= tag.size() || tag[cursor] != '=')
            continue;
        ++cursor;
        while (cursor < tag.size() && tag[cursor] == ' ')
            ++cursor;
        const char quote = cursor < tag.size() ? tag[cursor] : '\0';
        if (quote != '"' && quote != '\'')
            continue;
        // Only the kind of quote that opened the value closes it.
        const std::size_t end = tag.find(quote, cursor + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        return tag.substr(cursor + 1, end - cursor - 1);
    }
    return std::nullopt;
}

// A positive length in px: "128", "128.5", "128px"; none for other units.
std::optional<float> Length(std::string_view text)
{
    float value = 0.0f;
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // What follows the number: "128px" leaves "px", while "50%" leaves "%" and is refused.
    const std::string_view unit(end, std::size_t(text.data() + text.size() - end));
    // Written as !(value > 0) so that NaN is refused too.
    if (error != std::errc() || !(value > 0.0f) || !std::isfinite(value) ||
        !(unit.empty() || unit == "px"))
        return std::nullopt;
    return value;
}

std::optional<PixelSize> ViewBoxSize(std::string_view box)
{
    float numbers[4] = {};
    const char* cursor = box.data();
    const char* end = box.data() + box.size();
    for (float& number : numbers)
    {
        while (cursor < end && (*cursor == ' ' || *cursor == ','))
            ++cursor;
        const auto [next, error] = FromChars(cursor, end, number);
        if (error != std::errc())
            return std::nullopt;
        cursor = next;
    }
    // The first two numbers, the origin, are read only to get past them: "0 0 23.5 16" gives 24 ×
    // 16.
    if (!(numbers[2] > 0.0f) || !(numbers[3] > 0.0f))
        return std::nullopt;
    return PixelSize{int(std::ceil(numbers[2])), int(std::ceil(numbers[3]))};
}

} // namespace

std::optional<PixelSize> SvgDeclaredSize(std::string_view text)
{
    std::size_t start = text.find("<svg");
    // Passes over longer tag names that merely begin with "<svg".
    while (start != std::string_view::npos && start + 4 < text.size() && text[start + 4] != ' ' &&
           text[start + 4] != '\n' && text[start + 4] != '\t' && text[start + 4] != '\r')
        start = text.find("<svg", start + 1);
    const std::size_t end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = text.substr(start, end - start);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (width && height)
    {
        const auto w = Length(*width);
        const auto h = Length(*height);
        if (w && h)
            return PixelSize{int(std::ceil(*w)), int(std::ceil(*h))};
        // An unusable length, such as a width of "100%", gives none without trying the viewBox.
        return std::nullopt;
    }
    const auto box = Attribute(tag, "viewBox");
    return box ? ViewBoxSize(*box) : std::nullopt;
}

std::optional<PixelSize> ReadSvgDeclaredSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string header(HeaderBytes, '\0');
    file.read(header.data(), std::streamsize(header.size()));
    // A file shorter than the buffer leaves zeros at its end, cut off here.
    header.resize(std::size_t(file.gcount()));
    return SvgDeclaredSize(header);
}

} // namespace Quillaby::Platform::Render
