#pragma once

#include <functional>
#include <string>

namespace Quillaby::Platform
{

class GameObject;

// A template object: Scene::Instantiate makes an object named Name and hands
// it to Build, which adds its behaviours and children. Awake and OnEnable of
// the whole tree run after Build returns, so behaviours may look up their
// siblings and children in Awake.
struct Prefab
{
    std::string Name;
    std::function<void(GameObject& root)> Build;
};

} // namespace Quillaby::Platform
