/*
 * Runs a popup from its first frame to its destruction. A close, direct or scheduled, happens
 * once: it tells listeners, then the parent screen. The object goes last, at once or after the
 * closing animation.
 */
#include "ui/Popup.h"

#include "platform/anim/Animator.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "ui/BaseScreen.h"

namespace Quillaby
{

void Popup::Awake()
{
    animator = GetComponent<Platform::Anim::Animator>();
}

void Popup::Start()
{
    OnOpen.Invoke();
}

bool Popup::IsOnTop() const
{
    return !ParentScreen ||
           (ParentScreen->LoadingPopups() == 0 && ParentScreen->TopPopup() == this);
}

void Popup::CloseAfter(float seconds)
{
    GetServices().Get<Platform::Scheduler>().Invoke(GetGameObject(), seconds, [this] { Close(); });
}

void Popup::Close()
{
    if (closing)
        return;
    // Set before OnClose and ClosePopup run, so a listener that calls Close again returns at the
    // top.
    closing = true;
    // A closing popup is on its way out: a press goes to what lies below.
    if (auto* group = GetComponent<Platform::Gui::CanvasGroup>())
        group->BlocksPointer = false;
    OnClose.Invoke();
    if (ParentScreen)
        ParentScreen->ClosePopup(*this);
    Platform::Scene& scene = GetScene();
    Platform::GameObject& object = GetGameObject();
    if (!animator)
    {
        // With no animator there is no closing animation to wait for, so the object goes at once.
        scene.Destroy(object);
        return;
    }
    animator->Play(CloseState);
    GetServices().Get<Platform::Scheduler>().Invoke(object, DestroyDelay,
                                                    [&scene, &object] { scene.Destroy(object); });
}

} // namespace Quillaby
