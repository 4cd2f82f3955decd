#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillaby::Platform
{

// A scene object: a name, an active flag, a transform, behaviours and owned
// children. Made by Scene::CreateObject or Scene::Instantiate and freed by
// Scene::Destroy at the end of the frame; never deleted by hand.
class GameObject
{
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Scene& GetScene() const { return *scene; }
    Services& GetServices() const;
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    ObjectRef Ref() const { return ObjectRef(const_cast<GameObject*>(this), lifeToken); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Fires OnEnable/OnDisable on every behaviour whose state changes, children included.
    void SetActive(bool value);
    // Structural changes to this object and its children advance the scene's Revision.
    void Observe() { observed = true; }
    // True from Scene::Destroy on (for the object and its children) until it is freed.
    bool IsDestroyed() const { return destroyed; }

    GameObject* Parent() const { return parent; }
    // Moves the object under `newParent` (null: to the scene root) as its last
    // child. The local placement is kept unless `keepWorldPosition` asks to keep
    // the world position instead.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    int ChildCount() const { return int(children.size()); }
    GameObject& Child(int index) const { return *children[std::size_t(index)]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by path below this object: "A/B/C"; null when absent.
    GameObject* Find(std::string_view path) const;

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    int ComponentCount() const { return int(components.size()); }
    Behaviour& Component(int index) const { return *components[std::size_t(index)]; }

    // The first component that is a T (a base class or an interface works too).
    template <class T> T* GetComponent() const
    {
        // Answers are kept per type until a component is added: most lookups
        // miss (a layout pass asks every object for five kinds), and a
        // missing cast costs a walk of the class tree per component.
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, answer] : lookups)
        {
            if (asked == type)
                return static_cast<T*>(answer);
        }
        T* answer = nullptr;
        for (const auto& component : components)
        {
            if ((answer = dynamic_cast<T*>(component.get())))
                break;
        }
        lookups.emplace_back(type, answer);
        return answer;
    }

    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& component : components)
        {
            if (auto* found = dynamic_cast<T*>(component.get()))
                out.push_back(found);
        }
    }

    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* found = GetComponent<T>())
            return found;
        for (const auto& child : children)
        {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }

    // Appends to `out` (kept by the caller so repeated calls need not allocate).
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        GetComponents(out);
        for (const auto& child : children)
            child->GetComponentsInChildren(out, includeInactive);
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        GetComponentsInChildren(found, includeInactive);
        return found;
    }

private:
    friend class Scene;
    friend class Behaviour;

    void Attach(std::unique_ptr<Behaviour> component);
    void RefreshTree();
    void NoteChange();
    void MarkDestroyed();
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    GameObject* FindChild(std::string_view childName) const;

    Scene* scene;
    std::string name;
    Transform transform{*this};
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Behaviour>> components;
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups;
    std::shared_ptr<const void> lifeToken;
    bool activeSelf = true;
    bool destroyed = false;
    bool observed = false;
    bool keepAlive = false;
    bool freeing = false;
};

template <class T> T* Behaviour::GetComponent() const
{
    return gameObject->GetComponent<T>();
}

} // namespace Quillaby::Platform
