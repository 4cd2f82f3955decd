#pragma once

#include "platform/gui/Button.h"
#include "platform/gui/GuiFixture.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiSystem.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>
#include <string>

namespace Quillaby::Platform::Commerce
{

// The scene the test services draw their screens in, with presses by object name.
class ServicesFixture : public testing::Test
{
protected:
    ServicesFixture() { services.Provide(ui); }

    GameObject* Find(const std::string& name) const
    {
        std::vector<Gui::Button*> buttons;
        scenes.ActiveScene().FindObjectsOfType(buttons);
        for (auto* button : buttons)
            if (button->GetGameObject().Name() == name && !button->GetGameObject().IsDestroyed())
                return &button->GetGameObject();
        return nullptr;
    }

    void Press(const std::string& name)
    {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Gui::Button>()->OnClick.Invoke();
    }

    // The end of a frame: what was destroyed goes.
    void EndFrame() { scenes.DestroyPending(); }
    // The start of the next frame, with its step.
    void NextFrame(float step = Time::FixedStep) { time.BeginFrame(step); }

    Services services;
    Render::NullRenderBackend backend{{720, 1280}};
    Render::Renderer renderer{backend};
    Gui::CountingRasterizer text;
    Gui::UiSystem ui{renderer, text};
    SceneManager scenes{services};
    Time time;
};

} // namespace Quillaby::Platform::Commerce
