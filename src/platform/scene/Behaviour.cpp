/*
 * Turns changes of state into lifecycle callbacks. Refresh compares the state the flags ask for
 * with `live` and acts only on a difference, while the scene drives waking, frames and destruction
 * through the Run methods.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Scene.h"

namespace Quillaby::Platform
{

Transform& Behaviour::GetTransform() const
{
    return gameObject->GetTransform();
}

Scene& Behaviour::GetScene() const
{
    return gameObject->GetScene();
}

Services& Behaviour::GetServices() const
{
    return gameObject->GetServices();
}

void Behaviour::SetEnabled(bool value)
{
    enabled = value;
    Refresh();
}

void Behaviour::Refresh()
{
    const bool shouldRun =
        awake && enabled && !gameObject->freeing && gameObject->ActiveInHierarchy();
    if (shouldRun == live)
        return;
    // Set before the callback, so a Refresh nested in OnEnable or OnDisable sees the new state and
    // does not fire it twice.
    live = shouldRun;
    gameObject->NoteChange();
    if (live)
    {
        if (updates)
            gameObject->GetScene().Enlist(*this);
        OnEnable();
    }
    else
    {
        gameObject->GetScene().NoteStopped();
        OnDisable();
    }
}

void Behaviour::Update(float)
{
    updates = false;
    gameObject->GetScene().NoteStopped();
}

void Behaviour::RunAwake()
{
    awake = true;
    Awake();
}

void Behaviour::RunFrame(float deltaTime)
{
    // A marked object stays listed until it is freed, but gets no more frames.
    if (!live || gameObject->IsDestroyed())
        return;
    if (!started)
    {
        started = true;
        Start();
        // Start may have disabled this behaviour.
        if (!live)
            return;
    }
    Update(deltaTime);
}

void Behaviour::RunDestroy()
{
    if (!awake)
        return;
    awake = false;
    OnDestroy();
}

} // namespace Quillaby::Platform
