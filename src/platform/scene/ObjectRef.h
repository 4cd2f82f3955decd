#pragma once

#include <memory>

namespace Quillaby::Platform
{

class GameObject;

// A weak reference to a scene object: Get() answers null once the object is
// freed, so timed steps, tweens and callbacks can hold one safely.
class ObjectRef
{
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object, std::weak_ptr<const void> token)
        : object(object), token(std::move(token))
    {
    }

    GameObject* Get() const { return token.expired() ? nullptr : object; }
    // False once the object is freed or marked for destruction.
    bool IsAlive() const;

private:
    GameObject* object = nullptr;
    std::weak_ptr<const void> token;
};

} // namespace Quillaby::Platform
