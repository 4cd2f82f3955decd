#pragma once

#include <cstdint>

namespace Quillaby::Platform
{

class GameObject;
class Scene;
class Services;
class Transform;

// A component with the per-frame callbacks of a scene object, called in this
// order: Awake once when the object (or the whole prefab or scene being built)
// is complete; OnEnable each time the behaviour becomes enabled on an object
// active in the hierarchy; Start once, in the first frame it is active and
// enabled, before its first Update; Update every frame while active and
// enabled; OnDisable when it stops being so; OnDestroy once, when its object
// is destroyed (after OnDisable). Behaviours added during a frame get their
// Start and first Update in the next frame.
class Behaviour
{
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Services& GetServices() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

    // Another component of the same object (the first one of type T).
    template <class T> T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Not overridden, it tells the scene the behaviour has no per-frame work,
    // so once started it leaves the frame's list for good.
    virtual void Update(float deltaTime);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    // Brings OnEnable/OnDisable in line with the enabled and active flags
    // (an object being freed counts as inactive).
    void Refresh();
    void RunAwake();
    void RunFrame(float deltaTime);
    void RunDestroy();

    GameObject* gameObject = nullptr;
    // Registration order in the scene: the order of the frame's callbacks.
    std::uint64_t order = 0;
    // In the scene's list of behaviours to run each frame.
    bool listed = false;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    // False once the base Update ran.
    bool updates = true;
};

} // namespace Quillaby::Platform

#include "platform/scene/GameObject.h"
