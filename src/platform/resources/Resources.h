#pragma once

#include "platform/resources/ResourceRequest.h"
#include "platform/resources/TextFile.h"

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quillaby::Platform
{

// Loading by path, over one assets folder, and a registry of named resources
// of any type (templates, popups) that the app registers at start.
//
// Paths: segments of [A-Za-z0-9_-] joined by '/'. The folder segments are
// lowercased and the extension is appended to the last one, so "Levels/12"
// is <root>/levels/12.json and "Config/game" is <root>/config/game.json. Any
// other path (empty, absolute, "..", "a//b", a dot, a backslash) is rejected,
// so a load never leaves the assets folder.
class Resources
{
public:
    explicit Resources(std::filesystem::path assetRoot);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // Resource files are small records: a larger file is refused before it is
    // parsed, so a huge or endless file cannot exhaust memory.
    static constexpr std::size_t MaxTextBytes = 1'000'000;

    const std::filesystem::path& AssetRoot() const { return assetRoot; }

    // The file a path maps to; no value (and a message) when the path is rejected.
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 std::string_view extension = ".json") const;

    bool Exists(std::string_view path, std::string_view extension = ".json") const;

    // The whole file as text, at most MaxTextBytes; no text (and why) when the
    // path is rejected or the file is missing, not a regular file, too large
    // or unreadable.
    TextFile ReadText(std::string_view path, std::string_view extension = ".json") const;
    std::optional<std::string> LoadText(std::string_view path,
                                        std::string_view extension = ".json") const
    {
        return ReadText(path, extension).Text;
    }

    // A later Register of the same name and type replaces the factory.
    template <class T> void Register(std::string name, std::function<T()> factory)
    {
        factories[Key(std::move(name), typeid(T))] = std::move(factory);
    }

    template <class T> bool IsRegistered(std::string_view name) const
    {
        return FindFactory<T>(name) != nullptr;
    }

    // Runs the factory now; no value when no resource of type T has this name.
    template <class T> std::optional<T> Load(std::string_view name) const
    {
        const auto* factory = FindFactory<T>(name);
        if (!factory)
        {
            return std::nullopt;
        }
        return (*factory)();
    }

    // The factory runs at the next Poll(), which completes the request.
    template <class T> ResourceRequest<T> LoadAsync(std::string_view name)
    {
        ResourceRequest<T> request;
        pending.push_back([this, request, name = std::string(name)]
                          { request.Complete(Load<T>(name)); });
        return request;
    }

    // Called once per frame by the frame loop. Requests made while it runs
    // complete at the following Poll().
    void Poll();

private:
    using Key = std::pair<std::string, std::type_index>;

    template <class T> const std::function<T()>* FindFactory(std::string_view name) const
    {
        auto found = factories.find(Key(std::string(name), typeid(T)));
        return found == factories.end() ? nullptr
                                        : std::any_cast<std::function<T()>>(&found->second);
    }

    std::filesystem::path assetRoot;
    std::map<Key, std::any> factories;
    std::vector<std::function<void()>> pending;
};

} // namespace Quillaby::Platform
