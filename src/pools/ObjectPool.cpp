/*
 * Hands out copies of a template and takes them back, making a new one on demand when no idle copy
 * is left. The list instances works as a stack of idle copies, while made counts the copies
 * created, idle or in use, and never drops. Each copy is a child of the pool's object and carries
 * a PooledObject pointing back here, which is how Reset recognises it.
 */
#include "pools/ObjectPool.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "pools/PooledObject.h"

#include <algorithm>

namespace Quillaby
{

using Platform::GameObject;

void ObjectPool::Initialize()
{
    Fill(InitialSize);
}

void ObjectPool::Fill(int count)
{
    // CreateInstance raises made, which ends the loop. Copies in use count too: with 5 made and 3
    // of them in use, Fill(8) adds 3.
    while (made < count)
    {
        GameObject& copy = CreateInstance();
        copy.SetActive(false);
        instances.push_back(&copy);
    }
}

GameObject& ObjectPool::CreateInstance()
{
    GameObject& copy = GetScene().Instantiate(Prefab, &GetGameObject());
    copy.AddComponent<PooledObject>().Pool = this;
    ++made;
    return copy;
}

GameObject& ObjectPool::GetObject()
{
    if (instances.empty())
        return CreateInstance();
    // The copy returned last is reused first.
    GameObject& idle = *instances.back();
    instances.pop_back();
    idle.SetActive(true);
    return idle;
}

void ObjectPool::ReturnObject(GameObject& obj)
{
    // A tween left running would move the copy once it is handed out again,
    // and its completion would act for the object's old place.
    if (auto* tweener = GetServices().Find<Platform::Tweener>())
        tweener->Kill(obj);
    obj.SetActive(false);
    // A second entry for the same copy would let GetObject hand it out to two callers at once.
    if (std::find(instances.begin(), instances.end(), &obj) == instances.end())
        instances.push_back(&obj);
}

void ObjectPool::Reset()
{
    objectsToReturn.clear();
    GameObject& root = GetGameObject();
    for (int i = 0; i < root.ChildCount(); ++i)
    {
        GameObject& child = root.Child(i);
        if (child.ActiveSelf() && child.GetComponent<PooledObject>())
            objectsToReturn.push_back(&child);
    }
    // Returning starts only after the walk over the children is finished, so deactivation cannot
    // disturb that walk.
    for (GameObject* obj : objectsToReturn)
        ReturnObject(*obj);
}

void ObjectPool::FillEach(const std::vector<ObjectPool*>& pools, const std::vector<int>& counts,
                          int most)
{
    // The shorter list ends the loop; pools without a count are not filled.
    for (std::size_t i = 0; i < pools.size() && i < counts.size(); ++i)
    {
        if (pools[i])
            pools[i]->Fill(std::min(counts[i], most));
    }
}

void ObjectPool::ResetEach(const std::vector<ObjectPool*>& pools)
{
    for (ObjectPool* pool : pools)
    {
        if (pool)
            pool->Reset();
    }
}

} // namespace Quillaby
