#pragma once

namespace Quillaby::Platform
{

class GameObject;

// Put on every entity an EntityLink creates: the scene object the entity
// stands for, so systems can reach it (it is valid while the entity exists).
struct LinkedObject
{
    GameObject* Object = nullptr;
};

} // namespace Quillaby::Platform
