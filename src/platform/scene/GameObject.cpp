/*
 * Keeps the tree of scene objects, where each parent owns its children and the scene owns the
 * roots. Changes to activity or parentage walk the subtree, so each behaviour can re-evaluate
 * whether it runs. Structural changes also advance the scene's revision when the object or its
 * direct parent is observed. New components are linked to their object first and then handed to
 * the scene, which decides when they wake.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace Quillaby::Platform
{

GameObject::GameObject(Scene& scene, std::string name)
    : scene(&scene), name(std::move(name)), lifeToken(std::make_shared<int>(0))
{
}

GameObject::~GameObject() = default;

Services& GameObject::GetServices() const
{
    return scene->GetServices();
}

bool GameObject::ActiveInHierarchy() const
{
    return activeSelf && (parent == nullptr || parent->ActiveInHierarchy());
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    NoteChange();
    RefreshTree();
}

void GameObject::RefreshTree()
{
    // Indexed loops: a callback may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->Refresh();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshTree();
}

void GameObject::NoteChange()
{
    // Looks one level up only: a change to a grandchild does not count for an observed
    // grandparent.
    if (observed || (parent && parent->observed))
        ++scene->revision;
}

void GameObject::MarkDestroyed()
{
    // Only flags the subtree; nothing is unlinked or freed here.
    destroyed = true;
    for (auto& child : children)
        child->MarkDestroyed();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings()
{
    return parent ? parent->children : scene->Roots();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition)
{
    // The walk starts at newParent itself, so an object passed as its own parent is caught too.
    for (const GameObject* above = newParent; above; above = above->parent)
        assert(above != this && "an object cannot be its own ancestor");
    const Vector3 world = transform.Position();
    // Noted before and after the move, so an observed old parent and an observed new one both
    // register it.
    NoteChange();
    auto& oldSiblings = Siblings();
    auto found = oldSiblings.begin() + SiblingIndex();
    // Ownership is held here across the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*found);
    oldSiblings.erase(found);
    // Must precede the next Siblings() call, which picks the list by `parent`.
    parent = newParent;
    Siblings().push_back(std::move(self));
    NoteChange();
    if (keepWorldPosition)
        transform.SetPosition(world);
    RefreshTree();
}

int GameObject::SiblingIndex() const
{
    auto& siblings = const_cast<GameObject*>(this)->Siblings();
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    return int(found - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    auto first = siblings.begin();
    NoteChange();
    // In A B C D, moving index 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C; the others
    // keep their relative order.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

GameObject* GameObject::FindChild(std::string_view childName) const
{
    for (const auto& child : children)
    {
        if (!child->destroyed && child->name == childName)
            return child.get();
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* at = this;
    while (at && !path.empty())
    {
        const std::size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this object and so answers null.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

void GameObject::Attach(std::unique_ptr<Behaviour> component)
{
    component->gameObject = this;
    Behaviour& attached = *component;
    components.push_back(std::move(component));
    // Cached answers include misses, which the new component may now satisfy.
    lookups.clear();
    NoteChange();
    // Comes last because, outside a build, it runs Awake at once, and Awake may use the object and
    // its component list.
    scene->Register(attached);
}

} // namespace Quillaby::Platform
