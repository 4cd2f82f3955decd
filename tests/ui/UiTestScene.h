#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/Clips.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/gui/UiSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/GameFixture.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{

// A popup that remembers what it was told and what it saw when it opened.
class TestPopup : public Popup
{
public:
    std::string Tag;
    std::string TagAtOpen;

    const char* ClassName() const override { return "TestPopup"; }

protected:
    void Awake() override
    {
        Popup::Awake();
        OnOpen.AddListener([this] { TagAtOpen = Tag; });
    }
};

class TestScreen : public BaseScreen
{
};

// The real game booted headless with a bare scene "UiTest": a canvas, a
// screen on it, and two popup resources, "Popups/TestPopup" (with a "Close"
// animation) and "Popups/PlainPopup" (without an animator). Pointer taps go
// through the real input path.
class UiTestScene : public testing::Test
{
protected:
    static constexpr const char* SceneName = "UiTest";
    static constexpr const char* AnimatedPopup = "Popups/TestPopup";
    static constexpr const char* PlainPopup = "Popups/PlainPopup";

    UiTestScene()
    {
        game.App().GetEngine().GetScenes().Register(SceneName, BuildScene);
        Register(AnimatedPopup, true);
        Register(PlainPopup, false);
        game.App().LoadScene(SceneName);
        game.StepFrames(1);
    }

    static void BuildScene(Platform::Scene& scene)
    {
        auto& canvas = Platform::Gui::UiFactory::CreateCanvas(scene, "Canvas", 50);
        scene.CreateObject("Screen").AddComponent<TestScreen>().Canvas = &canvas;
    }

    void Register(const char* name, bool animated)
    {
        game.App().GetResources().Register<Platform::Prefab>(
            name,
            [animated]
            {
                return Platform::Prefab{
                    "TestPopup", [animated](Platform::GameObject& root)
                    {
                        root.AddComponent<Platform::Gui::RectTransform>().Layout =
                            Platform::Gui::RectLayout::Pinned({0.5f, 0.5f}, {400, 300});
                        if (animated)
                            root.AddComponent<Platform::Anim::Animator>().AddClip(
                                Popup::CloseState, Platform::Anim::Clips::FadeAndShrink());
                        root.AddComponent<TestPopup>();
                    }};
            });
    }

    BaseScreen& Screen() { return *game.Scene().FindObjectOfType<TestScreen>(); }

    // Opens a popup tagged `tag` through the screen; `then` runs in its opened callback.
    void Open(const std::string& tag, const char* resource = AnimatedPopup,
              std::function<void(TestPopup&)> then = {})
    {
        Screen().OpenPopup<TestPopup>(resource,
                                      [tag, then](TestPopup& popup)
                                      {
                                          popup.Tag = tag;
                                          if (then)
                                              then(popup);
                                      });
    }

    // Tags of the stacked popups, bottom first.
    std::vector<std::string> Stack()
    {
        std::vector<std::string> tags;
        for (const auto& ref : Screen().CurrentPopups)
            tags.push_back(ref.Get() ? ref.Get()->GetComponent<TestPopup>()->Tag : "(gone)");
        return tags;
    }

    // Opacities of the panels on the canvas, back to front.
    std::vector<float> Panels()
    {
        std::vector<float> opacities;
        const Platform::GameObject& canvas = Screen().Canvas->GetGameObject();
        for (int i = 0; i < canvas.ChildCount(); ++i)
        {
            const Platform::GameObject& child = canvas.Child(i);
            if (child.Name() == "Panel" && !child.IsDestroyed())
                opacities.push_back(child.GetComponent<Platform::Gui::Image>()->Opacity);
        }
        return opacities;
    }

    TestPopup* Find(const std::string& tag)
    {
        std::vector<TestPopup*> popups;
        game.Scene().FindObjectsOfType(popups);
        for (TestPopup* popup : popups)
            if (popup->Tag == tag)
                return popup;
        return nullptr;
    }

    // An animated button in the middle of the screen's canvas that counts its actions.
    AnimatedButton& MakeButton(const std::string& name, int& actions)
    {
        Platform::GameObject& canvas = Screen().Canvas->GetGameObject();
        auto& image = Platform::Gui::UiFactory::CreateImage(
            game.Scene(), name, &canvas,
            Platform::Gui::RectLayout::Pinned({0.5f, 0.5f}, {200, 100}));
        auto& animator = image.GetGameObject().AddComponent<Platform::Anim::Animator>();
        animator.AddClip(AnimatedButton::PressedTrigger, Platform::Anim::Clips::ScalePop());
        auto& button = image.GetGameObject().AddComponent<AnimatedButton>();
        button.OnClick.AddListener([&actions] { ++actions; });
        game.StepFrames(1);
        return button;
    }

    bool Tap(const std::string& name) { return game.Press(name); }

    GameFixture game;
};

} // namespace Quillaby
