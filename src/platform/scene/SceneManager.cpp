/*
 * Replaces the scene's contents by name: LoadScene checks the name, then loads at once or, inside
 * a frame, leaves it for EndFrame.
 */
#include "platform/scene/SceneManager.h"

#include <cstdio>

namespace Quillaby::Platform
{

SceneManager::SceneManager(Services& services) : scene(services) {}

void SceneManager::Register(std::string name, SceneBuilder builder)
{
    builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const
{
    return builders.contains(name);
}

bool SceneManager::LoadScene(std::string_view name)
{
    if (!HasScene(name))
    {
        std::fprintf(stderr, "LoadScene: no scene named \"%.*s\" is registered\n", int(name.size()),
                     name.data());
        return false;
    }
    // A later request in the same frame replaces the earlier one.
    if (inFrame)
        pending = name;
    else
        Load(std::string(name));
    return true;
}

void SceneManager::EndFrame()
{
    inFrame = false;
    // Counted before Load resets it to 0, so IsStarting turns false at the second EndFrame after a
    // load.
    ++framesSinceLoad;
    if (pending.empty())
        return;
    std::string name;
    name.swap(pending);
    Load(name);
}

void SceneManager::Load(const std::string& name)
{
    scene.DestroyUnkept();
    scene.name = name;
    scene.BeginBuild();
    // LoadScene has checked the name and builders are never removed, so find succeeds.
    builders.find(name)->second(scene);
    scene.EndBuild();
    framesSinceLoad = 0;
    ++loads;
}

} // namespace Quillaby::Platform
