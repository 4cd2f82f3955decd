/*
 * Loads popups in the background and stacks each over a dark panel. OpenPopup and ShowAlert both
 * lead to BeginOpen, which starts a scheduler step that waits for the resource and then builds
 * panel and popup. Popups and panels sit in two lists matched by index, so RemoveEntry takes the
 * same position out of both. The loading count rises when a step starts and falls when it shows,
 * fails or is cancelled.
 */
#include "ui/BaseScreen.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/UiFactory.h"
#include "platform/gui/UiTweens.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundPlayer.h"
#include "ui/AlertPopup.h"
#include "ui/StartupNotice.h"

#include <cassert>
#include <cstdio>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Prefab;
using Platform::Gui::Image;

namespace
{

Image& MakePanel(GameObject& canvas)
{
    Image& panel = Platform::Gui::UiFactory::CreateImage(canvas.GetScene(), "Panel", &canvas,
                                                         Platform::Gui::RectLayout::Stretch(),
                                                         nullptr, Platform::Render::Color::Black());
    // Starts fully clear, so that the fade has a way to go up to PanelAlpha.
    panel.Opacity = 0;
    return panel;
}

Platform::ValueTween& FadePanel(Image& panel, float alpha, Platform::Tweener& tweener)
{
    return Platform::Gui::UiTweens::Fade(tweener, panel, alpha, BaseScreen::PanelFadeSeconds);
}

} // namespace

void BaseScreen::Start()
{
    SoundPlayer::Initialize(GetScene());
    auto* notice = GetServices().Find<StartupNotice>();
    if (!notice || notice->Text.empty())
        return;
    ShowAlert(notice->Text);
    // Emptied once shown, so the next screen to start doesn't raise the same notice again.
    notice->Text.clear();
}

void BaseScreen::ShowAlert(const std::string& text)
{
    OpenPopup<AlertPopup>(std::string(Popup::ResourceFolder) + AlertPopup::Name,
                          [text](AlertPopup& alert) { alert.SetText(text); });
}

void BaseScreen::BeginOpen(const std::string& popupName, std::function<void(Popup&)> onOpened)
{
    auto& resources = GetServices().Get<Platform::Resources>();
    auto request = resources.LoadAsync<Prefab>(popupName);
    ++loading;
    auto show = [this, request, popupName, onOpened = std::move(onOpened)]
    {
        // Lowered before the checks, so a resource that fails to load doesn't stay counted as
        // loading.
        --loading;
        const auto& prefab = request.Result();
        if (!prefab || !Canvas)
        {
            std::fprintf(stderr, "quillaby: no popup resource \"%s\"\n", popupName.c_str());
            return;
        }
        GameObject& canvas = Canvas->GetGameObject();
        // Made before the popup under the same canvas, so the popup comes after it in the child
        // order.
        Image& panel = MakePanel(canvas);
        currentPanels.push_back(panel.GetGameObject().Ref());
        FadePanel(panel, PanelAlpha, GetServices().Get<Platform::Tweener>());
        GameObject& copy = GetScene().Instantiate(*prefab, &canvas);
        auto* popup = copy.GetComponent<Popup>();
        assert(popup && "a popup resource's root carries a Popup");
        // Set before onOpened runs, so the callback already gets a popup that knows its screen.
        // The popup joins the stack only after the callback returns.
        popup->ParentScreen = this;
        if (onOpened)
            onOpened(*popup);
        CurrentPopups.push_back(copy.Ref());
    };
    auto& scheduler = GetServices().Get<Platform::Scheduler>();
    // Handles of finished steps are dropped at each open, which keeps the list from growing for as
    // long as the screen lives.
    std::erase_if(loadingSteps,
                  [&scheduler](Platform::StepHandle step) { return !scheduler.IsRunning(step); });
    loadingSteps.push_back(scheduler.Start(GetGameObject())
                               .WaitUntil([request] { return request.IsDone(); })
                               .Then(std::move(show))
                               .Handle());
}

void BaseScreen::CancelLoadingPopups()
{
    auto& scheduler = GetServices().Get<Platform::Scheduler>();
    for (const Platform::StepHandle step : loadingSteps)
    {
        // A step that has finished already lowered the count in its own callback; lowering it here
        // too would take the count below the truth.
        if (scheduler.IsRunning(step))
        {
            scheduler.Cancel(step);
            --loading;
        }
    }
    loadingSteps.clear();
}

Popup* BaseScreen::TopPopup() const
{
    if (CurrentPopups.empty())
        return nullptr;
    GameObject* top = CurrentPopups.back().Get();
    // Null also when the top entry's object is gone or marked destroyed, even if live popups lie
    // under it.
    return top && !top->IsDestroyed() ? top->GetComponent<Popup>() : nullptr;
}

void BaseScreen::CloseCurrentPopup()
{
    if (Popup* top = TopPopup())
        top->Close();
}

void BaseScreen::ClosePopup()
{
    if (CurrentPopups.empty())
        return;
    const bool alive = CurrentPopups.back().IsAlive();
    if (!alive)
    {
        CurrentPopups.pop_back();
        return;
    }
    RemoveEntry(CurrentPopups.size() - 1);
}

void BaseScreen::ClosePopup(Popup& popup)
{
    // Searches from the front popup down; the decrement inside the test lets the unsigned index
    // reach 0 without wrapping.
    for (std::size_t i = CurrentPopups.size(); i-- > 0;)
    {
        if (CurrentPopups[i].Get() == &popup.GetGameObject())
        {
            RemoveEntry(i);
            return;
        }
    }
}

void BaseScreen::RemoveEntry(std::size_t index)
{
    CurrentPopups.erase(CurrentPopups.begin() + std::ptrdiff_t(index));
    if (index >= currentPanels.size())
        return;
    GameObject* panel = currentPanels[index].Get();
    currentPanels.erase(currentPanels.begin() + std::ptrdiff_t(index));
    if (!panel || panel->IsDestroyed())
        return;
    auto& tweener = GetServices().Get<Platform::Tweener>();
    Image* image = panel->GetComponent<Image>();
    // Turned off at once, or the fading panel would go on taking taps for its last 0.2 s.
    image->RaycastTarget = false;
    Platform::Scene* scene = &GetScene();
    // A tween ends with its target, so the panel is still there when it completes.
    FadePanel(*image, 0, tweener).OnComplete([scene, panel] { scene->Destroy(*panel); });
}

} // namespace Quillaby
