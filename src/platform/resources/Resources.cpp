/*
 * Maps resource names to files under the asset root, and runs queued loads when polled. Exists and
 * ReadText both go through Resolve, which checks the name before any file is touched and reports a
 * rejected one on stderr.
 */
#include "platform/resources/Resources.h"

#include <cctype>
#include <cstdio>
#include <system_error>

namespace Quillaby::Platform
{

namespace
{

bool IsSegmentChar(char c)
{
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool IsValidPath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find("//") != std::string_view::npos)
    {
        return false;
    }
    // A dot is not allowed, so "../x" and "map.json" are both rejected; the extension comes as a
    // separate argument.
    for (char c : path)
    {
        if (c != '/' && !IsSegmentChar(c))
        {
            return false;
        }
    }
    return true;
}

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace

Resources::Resources(std::filesystem::path assetRoot) : assetRoot(std::move(assetRoot)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::string_view extension) const
{
    if (!IsValidPath(path))
    {
        std::fprintf(stderr, "Resources: rejected path \"%.*s\"\n", static_cast<int>(path.size()),
                     path.data());
        return std::nullopt;
    }
    const auto lastSlash = path.rfind('/');
    const auto fileName = lastSlash == std::string_view::npos ? path : path.substr(lastSlash + 1);
    const auto folders =
        lastSlash == std::string_view::npos ? std::string() : Lowercase(path.substr(0, lastSlash));
    // Only the folders are lowercased: "Levels/Forest/Map01" with ".json" becomes
    // levels/forest/Map01.json under the root. The file name keeps its case.
    return assetRoot / folders / (std::string(fileName) + std::string(extension));
}

bool Resources::Exists(std::string_view path, std::string_view extension) const
{
    const auto file = Resolve(path, extension);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

TextFile Resources::ReadText(std::string_view path, std::string_view extension) const
{
    const auto file = Resolve(path, extension);
    if (!file)
    {
        // Resolve has already printed a message, so none is added here.
        return {std::nullopt, "not a valid resource path"};
    }
    auto text = ReadTextFile(*file, MaxTextBytes);
    if (!text.Text)
    {
        std::fprintf(stderr, "Resources: %s: %s\n", file->c_str(), text.Error.c_str());
    }
    return text;
}

void Resources::Poll()
{
    // The list is moved out before any load runs, so whatever a load adds to pending waits for the
    // next Poll and cannot disturb this loop.
    auto due = std::move(pending);
    // A moved-from container has no guaranteed content, so it is emptied explicitly.
    pending.clear();
    for (auto& load : due)
    {
        load();
    }
}

} // namespace Quillaby::Platform
