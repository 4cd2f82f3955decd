/*
 * Changes scenes behind a fade, one change at a time. LoadLevel looks for the overlay canvas by
 * name, and if there is none builds one that outlives the load. Fade then queues the steps on the
 * scheduler: cover, load, uncover, destroy the canvas. That canvas is the only sign of a running
 * change, so destroying it is what lets the next one start.
 */
#include "ui/Transition.h"

#include "core/LevelDraft.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Quillaby
{

using Platform::GameObject;
namespace UiFactory = Platform::Gui::UiFactory;

namespace
{

GameObject* FindCanvas(const Platform::Scene& scene)
{
    for (int i = 0; i < scene.RootCount(); ++i)
    {
        // Skipping a destroyed canvas lets a new change start even while the old object is still
        // among the roots.
        GameObject& root = scene.Root(i);
        if (!root.IsDestroyed() && root.Name() == Transition::CanvasName)
            return &root;
    }
    return nullptr;
}

} // namespace

bool Transition::IsRunning(const Platform::Scene& scene)
{
    return FindCanvas(scene) != nullptr;
}

bool Transition::LoadLevel(Platform::Scene& scene, const std::string& level, float duration,
                           Platform::Render::Color fadeColor)
{
    if (IsRunning(scene))
        return false;
    GameObject& canvas =
        UiFactory::CreateCanvas(scene, CanvasName, CanvasSortingOrder).GetGameObject();
    scene.DontDestroyOnLoad(canvas);
    auto& transition =
        UiFactory::CreateObject(scene, "Transition", &canvas, Platform::Gui::RectLayout::Stretch())
            .AddComponent<Transition>();
    // Set before Fade, which hangs the overlay under it.
    transition.canvasObject = &canvas;
    // A play-test ends wherever the game would go next: back where it began.
    auto* draft = scene.GetServices().Find<LevelDraft>();
    transition.Fade(draft ? draft->SceneAfter(level) : level, duration, fadeColor);
    return true;
}

void Transition::Fade(const std::string& level, float duration, Platform::Render::Color fadeColor)
{
    overlay = &UiFactory::CreateImage(GetScene(), "Overlay", canvasObject,
                                      Platform::Gui::RectLayout::Stretch(), nullptr, fadeColor);
    overlay->Opacity = 0;
    overlay->GetGameObject().SetSiblingIndex(0);
    // A negative duration counts as zero. FadeStep then returns false on its first call, before it
    // would divide by zero.
    half = std::max(duration, 0.0f) * 0.5f;
    Platform::Scene* scene = &GetScene();
    GetServices()
        .Get<Platform::Scheduler>()
        .Start(GetGameObject())
        .EveryFrame([this] { return FadeStep(0); })
        .Then([this] { overlay->Opacity = 1; })
        .WaitEndOfFrame()
        .Then(
            [this, scene, level]
            {
                scene->GetServices().Get<Platform::SceneManager>().LoadScene(level);
                // The fade out left this at or past half, so without the reset the fade in would
                // end on its first call.
                elapsed = 0;
            })
        .EveryFrame([this] { return FadeStep(1); })
        .Then([this] { overlay->Opacity = 0; })
        .WaitEndOfFrame()
        .Then([this, scene] { scene->Destroy(*canvasObject); });
}

bool Transition::FadeStep(float from)
{
    if (elapsed >= half)
        return false;
    elapsed += GetServices().Get<Platform::Time>().DeltaTime();
    const float progress = std::clamp(elapsed / half, 0.0f, 1.0f);
    // At progress 0.25 a fade from 0 gives 0.25 and a fade from 1 gives 0.75.
    overlay->Opacity = from + (1 - 2 * from) * progress;
    return true;
}

} // namespace Quillaby
