#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby::Platform
{

// The objects of the running scene. SceneManager keeps one Scene for the
// whole run: loading a scene destroys every root not kept by
// DontDestroyOnLoad and builds the new one into the same Scene, so kept
// objects stay found by the lookups below.
class Scene
{
public:
    explicit Scene(Services& services, std::string name = {});
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every object, with OnDisable and OnDestroy.
    ~Scene();

    const std::string& Name() const { return name; }
    Services& GetServices() const { return services; }

    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
    // Makes a copy of the template under `parent` (null: at the root).
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Marks the object and its children at once (IsDestroyed, no more Update,
    // skipped by lookups, timed steps and tweens owned by it stop); OnDisable,
    // OnDestroy and freeing follow at the end of the frame (DestroyPending).
    void Destroy(GameObject& object);
    // Keeps the object's root, with all below it, through LoadScene.
    void DontDestroyOnLoad(GameObject& object);

    int RootCount() const { return int(roots.size()); }
    GameObject& Root(int index) const { return *roots[std::size_t(index)]; }
    // "Name" finds the first object of that name anywhere (depth first, inactive
    // ones included); "Root/Child/..." follows a path from a root.
    GameObject* Find(std::string_view path) const;

    // The first live behaviour of type T on any object, inactive ones included.
    template <class T> T* FindObjectOfType() const
    {
        T* first = nullptr;
        VisitLive<T>(
            [&first](T& found)
            {
                first = &found;
                return false;
            });
        return first;
    }

    template <class T> void FindObjectsOfType(std::vector<T*>& out) const
    {
        VisitLive<T>(
            [&out](T& found)
            {
                out.push_back(&found);
                return true;
            });
    }

    // Frame stages, called by the engine: Start and Update of every live
    // behaviour; then the end of frame, which frees what Destroy marked.
    void UpdateBehaviours(float deltaTime);
    void DestroyPending();
    // Advances whenever an observed object (GameObject::Observe), or a child
    // of one, changes its children, active flag, components or their
    // enabled state, or is destroyed: a reader of the tree (the UI layout)
    // can tell it is unchanged without walking it.
    std::uint64_t Revision() const { return revision; }
    // True while an Instantiate or a scene build delays Awake and OnEnable.
    bool IsBuilding() const { return buildDepth > 0; }

private:
    friend class Behaviour;
    friend class GameObject;
    friend class SceneManager;

    // Visits the T behaviours of objects not marked for destruction while
    // `visit` answers true.
    template <class T, class Visit> void VisitLive(Visit&& visit) const
    {
        for (Behaviour* behaviour : behaviours)
        {
            auto* found = dynamic_cast<T*>(behaviour);
            if (found && !behaviour->GetGameObject().IsDestroyed() && !visit(*found))
                return;
        }
    }

    // Awake and OnEnable of behaviours added inside the scope run when the
    // outermost scope ends.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    void Register(Behaviour& behaviour);
    // Adds a behaviour that became active and enabled to the ones run each frame.
    void Enlist(Behaviour& behaviour);
    // Moves the behaviours enlisted outside the frame loop into `running`.
    void MergeEnlisted();
    // A behaviour stopped being active and enabled, or has no per-frame work:
    // the next frame prunes `running`.
    void NoteStopped() { stopped = true; }
    // The index in `running` of the first behaviour registered after `order`.
    std::size_t RunningAfter(std::uint64_t order) const;
    // Drops the behaviours that stopped being active and enabled.
    void PruneRunning();
    void DestroyUnkept();
    // Disables the object's tree, runs its OnDestroy callbacks and adds its
    // behaviours to `freed`.
    void Release(GameObject& object);
    void RemoveFreed(std::vector<Behaviour*>& list) const;
    std::vector<std::unique_ptr<GameObject>>& Roots() { return roots; }

    Services& services;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Behaviour*> behaviours;
    // Every live behaviour with per-frame work (and ones that stopped being
    // live since the last frame), in registration order, so a frame skips
    // inactive pooled objects.
    std::vector<Behaviour*> running;
    // Counts changes to `running`, so the frame loop notices a callback's.
    std::uint64_t runningRevision = 0;
    std::uint64_t revision = 0;
    // Enlisted outside the frame loop, not yet in `running`: pools enable
    // hundreds of objects a frame, and one merge costs less than an insert each.
    std::vector<Behaviour*> enlisted;
    std::vector<Behaviour*> merged;
    bool updating = false;
    bool stopped = false;
    std::uint64_t nextOrder = 0;
    std::vector<Behaviour*> awaiting;
    std::vector<GameObject*> marked;
    std::vector<GameObject*> dying;
    std::vector<Behaviour*> freed;
    int buildDepth = 0;
};

} // namespace Quillaby::Platform
