#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Gui
{
class Image;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// A scene change behind a full-screen fade: out over half the duration, the
// scene load, in over the other half. It runs on an object under the
// "TransitionCanvas", an overlay over everything that survives the load and
// takes every tap while it exists.
class Transition : public Platform::Behaviour
{
public:
    static constexpr const char* CanvasName = "TransitionCanvas";
    static constexpr int CanvasSortingOrder = 1000;

    // False, and nothing happens, while another change runs: there is one
    // overlay, and two fades over it would leave it behind.
    static bool LoadLevel(Platform::Scene& scene, const std::string& level, float duration,
                          Platform::Render::Color fadeColor);
    static bool IsRunning(const Platform::Scene& scene);

    Platform::GameObject* canvasObject = nullptr;
    Platform::Gui::Image* overlay = nullptr;

private:
    void Fade(const std::string& level, float duration, Platform::Render::Color fadeColor);
    // One frame of a fade from `from` to 1 - `from`; false once the half is over.
    bool FadeStep(float from);

    float half = 0;
    float elapsed = 0;
};

} // namespace Quillaby
