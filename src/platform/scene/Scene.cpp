/*
 * Runs the behaviours of a tree of objects and controls when they wake and when they are freed.
 * Register gives each behaviour a rising order number, and the running list is kept sorted by it.
 * Behaviours that become live are enlisted, merged into that list at the start of a frame and
 * called in order. Destroy only marks and queues an object; DestroyPending later runs the closing
 * callbacks, removes the behaviours from the lists and frees the memory.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace Quillaby::Platform
{

namespace
{

// Depth first, parent before children. A destroyed object hides its whole subtree, which is marked
// along with it.
GameObject* FindByName(const GameObject& object, std::string_view name)
{
    if (object.IsDestroyed())
        return nullptr;
    if (object.Name() == name)
        return const_cast<GameObject*>(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        if (GameObject* found = FindByName(object.Child(i), name))
            return found;
    }
    return nullptr;
}

template <class Visit> void ForTree(GameObject& object, Visit&& visit)
{
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i)
        ForTree(object.Child(i), visit);
}

void ForBehaviours(GameObject& object, void (Behaviour::*run)())
{
    ForTree(object,
            [run](GameObject& each)
            {
                for (int i = 0; i < each.ComponentCount(); ++i)
                    (each.Component(i).*run)();
            });
}

} // namespace

Scene::Scene(Services& services, std::string name) : services(services), name(std::move(name)) {}

Scene::~Scene()
{
    // Goes through the normal destruction path, so OnDisable and OnDestroy run while the objects
    // still exist. Destroy leaves `roots` unchanged, which keeps this loop valid.
    for (auto& root : roots)
        Destroy(*root);
    DestroyPending();
}

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent)
{
    auto object = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject& created = *object;
    object->parent = parent;
    (parent ? parent->children : roots).push_back(std::move(object));
    created.NoteChange();
    return created;
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent)
{
    // Builds nest: a prefab instantiated inside Build wakes only when the outermost EndBuild runs.
    BeginBuild();
    GameObject& root = CreateObject(prefab.Name, parent);
    if (prefab.Build)
        prefab.Build(root);
    EndBuild();
    return root;
}

void Scene::Destroy(GameObject& object)
{
    if (object.IsDestroyed())
        return;
    object.MarkDestroyed();
    object.NoteChange();
    // Only the top object is queued; its children are marked but go with it.
    marked.push_back(&object);
}

void Scene::DontDestroyOnLoad(GameObject& object)
{
    GameObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    // The flag goes on the root because DestroyUnkept looks only at roots.
    root->keepAlive = true;
}

GameObject* Scene::Find(std::string_view path) const
{
    // A plain name matches at any depth, while a path with a slash must start at a root. Only the
    // first live root of that name is searched.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
    {
        for (const auto& root : roots)
        {
            if (GameObject* found = FindByName(*root, path))
                return found;
        }
        return nullptr;
    }
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots)
    {
        if (!root->IsDestroyed() && root->Name() == rootName)
            return root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::UpdateBehaviours(float deltaTime)
{
    MergeEnlisted();
    // Behaviours added by a callback wait for the next frame.
    const std::uint64_t limit = nextOrder;
    updating = true;
    std::size_t i = 0;
    while (i < running.size() && running[i]->order < limit)
    {
        // Read before the callbacks, which may even free the behaviour.
        const std::uint64_t order = running[i]->order;
        // A changed revision means the index may be stale. With orders 3, 5, 8 and 5 running,
        // enabling 4 gives 3, 4, 5, 8; the search by order resumes at 8, and 4 waits for the next
        // frame.
        const std::uint64_t revision = runningRevision;
        running[i]->RunFrame(deltaTime);
        i = revision == runningRevision ? i + 1 : RunningAfter(order);
    }
    updating = false;
    PruneRunning();
}

// Takes a number rather than a behaviour, so it works even when the one that just ran has been
// freed.
std::size_t Scene::RunningAfter(std::uint64_t order) const
{
    const auto next = std::upper_bound(running.begin(), running.end(), order,
                                       [](std::uint64_t value, const Behaviour* behaviour)
                                       { return value < behaviour->order; });
    return std::size_t(next - running.begin());
}

void Scene::Enlist(Behaviour& behaviour)
{
    // A disabled behaviour stays listed until the next prune, so enabling it again before then
    // must not add it twice.
    if (behaviour.listed)
        return;
    behaviour.listed = true;
    if (!updating)
    {
        enlisted.push_back(&behaviour);
        return;
    }
    // Inserted at its place in the order: if that lies after the current behaviour and below the
    // frame's limit, it still runs this frame.
    running.insert(running.begin() + std::ptrdiff_t(RunningAfter(behaviour.order)), &behaviour);
    ++runningRevision;
}

void Scene::MergeEnlisted()
{
    if (enlisted.empty())
        return;
    const auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->order < b->order; };
    std::sort(enlisted.begin(), enlisted.end(), byOrder);
    // Newly made behaviours have the highest orders and can simply be appended. Otherwise, running
    // 1, 2, 5 with enlisted 3, 9 needs the merge to give 1, 2, 3, 5, 9.
    if (running.empty() || running.back()->order < enlisted.front()->order)
        running.insert(running.end(), enlisted.begin(), enlisted.end());
    else
    {
        merged.clear();
        std::merge(running.begin(), running.end(), enlisted.begin(), enlisted.end(),
                   std::back_inserter(merged), byOrder);
        running.swap(merged);
    }
    enlisted.clear();
    ++runningRevision;
}

void Scene::PruneRunning()
{
    if (!stopped)
        return;
    stopped = false;
    std::erase_if(running,
                  [](Behaviour* behaviour)
                  {
                      // Judged by the present state, so a behaviour stopped and then enabled again
                      // keeps its place.
                      behaviour->listed = behaviour->live && behaviour->updates;
                      return !behaviour->listed;
                  });
}

void Scene::DestroyPending()
{
    // OnDestroy may destroy more objects; they go in the same frame.
    while (!marked.empty())
    {
        // Leaves `marked` empty to collect what the callbacks destroy, while `dying` stays fixed
        // for the loops below.
        dying.swap(marked);
        freed.clear();
        for (GameObject* object : dying)
            Release(*object);
        // Release gathers in tree order, but RemoveFreed relies on registration order.
        std::sort(freed.begin(), freed.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->order < b->order; });
        RemoveFreed(behaviours);
        // Moves waiting entries into `running` first, so the sweep below also drops freed
        // behaviours that were only enlisted.
        MergeEnlisted();
        RemoveFreed(running);
        ++runningRevision;
        // Children come before their parents here (Destroy skips an object
        // whose parent is marked), so each is unlinked while its parent lives.
        for (GameObject* object : dying)
        {
            auto& siblings = object->Siblings();
            // Erasing the owning pointer frees the object with its whole subtree, so no list may
            // still point into it.
            std::erase_if(siblings,
                          [object](const auto& sibling) { return sibling.get() == object; });
        }
        dying.clear();
    }
}

void Scene::Release(GameObject& object)
{
    // The whole tree is disabled before anything in it sees OnDestroy.
    ForTree(object, [](GameObject& each) { each.freeing = true; });
    // With `freeing` set, Refresh finds that nothing here should run, and each live behaviour gets
    // its OnDisable.
    ForBehaviours(object, &Behaviour::Refresh);
    ForBehaviours(object, &Behaviour::RunDestroy);
    // Gathered after the callbacks, so components they added are included.
    ForTree(object,
            [this](GameObject& each)
            {
                for (int i = 0; i < each.ComponentCount(); ++i)
                    freed.push_back(&each.Component(i));
            });
}

// Both lists are in registration order, and so is `freed`: the sweep starts at
// the first freed behaviour, so freeing the newest objects (a chain's line)
// costs next to nothing however many objects the scene holds.
void Scene::RemoveFreed(std::vector<Behaviour*>& list) const
{
    if (freed.empty())
        return;
    const auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->order < b->order; };
    // For list 1, 4, 6, 9 and freed 4, 9, the sweep starts at 4, drops it, moves 6 into its slot
    // and drops 9, leaving 1, 6.
    auto out = std::lower_bound(list.begin(), list.end(), freed.front(), byOrder);
    auto gone = freed.begin();
    for (auto in = out; in != list.end(); ++in)
    {
        // Passes over freed behaviours that are not in this list, such as ones that never ran.
        while (gone != freed.end() && (*gone)->order < (*in)->order)
            ++gone;
        if (gone != freed.end() && *gone == *in)
            continue;
        *out++ = *in;
    }
    list.erase(out, list.end());
}

void Scene::DestroyUnkept()
{
    for (auto& root : roots)
    {
        if (!root->keepAlive)
            Destroy(*root);
    }
    DestroyPending();
}

void Scene::EndBuild()
{
    assert(buildDepth > 0 && "EndBuild without BeginBuild");
    if (--buildDepth > 0)
        return;
    std::vector<Behaviour*> batch;
    // Emptied before any callback, since Awake may start another build that fills `awaiting`
    // again.
    batch.swap(awaiting);
    for (Behaviour* behaviour : batch)
        behaviour->RunAwake();
    // A separate pass, so the whole batch has had Awake before the first OnEnable from this loop.
    for (Behaviour* behaviour : batch)
        behaviour->Refresh();
}

void Scene::Register(Behaviour& behaviour)
{
    behaviour.order = nextOrder++;
    behaviours.push_back(&behaviour);
    if (IsBuilding())
    {
        awaiting.push_back(&behaviour);
        return;
    }
    // Outside a build, Awake and a due OnEnable run before AddComponent returns.
    behaviour.RunAwake();
    behaviour.Refresh();
}

} // namespace Quillaby::Platform
