#pragma once

#include "platform/scene/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillaby::Platform
{

using SceneBuilder = std::function<void(Scene& scene)>;

// Scenes by name. A load asked for during a frame takes effect at the end of
// that frame (after the deferred destroys); outside a frame it happens at once.
class SceneManager
{
public:
    explicit SceneManager(Services& services);

    void Register(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // False, with a message, for a name that was never registered.
    bool LoadScene(std::string_view name);
    Scene& ActiveScene() { return scene; }
    const Scene& ActiveScene() const { return scene; }
    bool IsLoadPending() const { return !pending.empty(); }
    // From a load until the end of the loaded scene's first frame, in which
    // its behaviours start and set up what the frame after it first shows (a
    // level, the camera's zoom): a screen not worth drawing yet.
    bool IsStarting() const { return framesSinceLoad < 2; }
    // Scenes loaded so far: a new number is a new scene, even of the same name.
    int Loads() const { return loads; }

    // Frame stages, called by the engine.
    void BeginFrame() { inFrame = true; }
    void UpdateBehaviours(float deltaTime) { scene.UpdateBehaviours(deltaTime); }
    void DestroyPending() { scene.DestroyPending(); }
    // Runs the pending load, if any, and closes the frame.
    void EndFrame();

private:
    void Load(const std::string& name);

    Scene scene;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::string pending;
    bool inFrame = false;
    // Counted from 2, so an engine that never loaded a scene is not starting one.
    int framesSinceLoad = 2;
    int loads = 0;
};

} // namespace Quillaby::Platform
