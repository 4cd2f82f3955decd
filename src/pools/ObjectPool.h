#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Prefab.h"

#include <limits>
#include <vector>

namespace Quillaby
{

// Idle copies of one template, kept inactive under the pool's own object and
// handed out on demand. Copies stay children of the pool while in use, so the
// pool object should stand at the world origin. Does nothing on creation: the
// owner calls Initialize.
class ObjectPool : public Platform::Behaviour
{
public:
    // Set in the scene before Initialize.
    Platform::Prefab Prefab;
    int InitialSize = 0;

    // Fill(InitialSize).
    void Initialize();
    // Makes idle copies until the pool holds `count` in all, idle or in use.
    void Fill(int count);
    // An idle copy, or a new one when none is left; active on return. The
    // caller positions it.
    Platform::GameObject& GetObject();
    // Deactivates the object and ends its tweens; returning it twice keeps one entry.
    void ReturnObject(Platform::GameObject& obj);
    // Returns every active copy under the pool; idle ones stay as they are.
    void Reset();

    int IdleCount() const { return int(instances.size()); }

    // For pool lists with empty entries: null pools are skipped. Pool i is
    // filled to min(counts[i], most).
    static void FillEach(const std::vector<ObjectPool*>& pools, const std::vector<int>& counts,
                         int most = std::numeric_limits<int>::max());
    static void ResetEach(const std::vector<ObjectPool*>& pools);

private:
    Platform::GameObject& CreateInstance();

    std::vector<Platform::GameObject*> instances;
    int made = 0;
    std::vector<Platform::GameObject*> objectsToReturn;
};

} // namespace Quillaby
