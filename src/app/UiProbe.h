#pragma once

#include "platform/scene/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Gui
{
class Button;
class UiSystem;
} // namespace Gui
} // namespace Quillaby::Platform

namespace Quillaby
{

// What the player sees of the UI as of the last layout pass, read the way
// tools and tests need it: named buttons where a finger would press them, and
// the texts on screen.
namespace UiProbe
{

struct VisibleButton
{
    Platform::Gui::Button* Target = nullptr;
    std::string Name;
    // The centre of the drawn button in screen pixels (y down).
    Platform::Vector2 Centre;
};

// Buttons drawn on screen below `root` (every canvas when null), in drawing order.
std::vector<VisibleButton> Buttons(const Platform::Gui::UiSystem& ui,
                                   const Platform::GameObject* root = nullptr);
// The buttons a finger can reach in the scene: the top popup's first, then
// every drawn one.
std::vector<VisibleButton> ReachableButtons(const Platform::Gui::UiSystem& ui,
                                            const Platform::Scene& scene);
// The centre of an object's drawn rectangle in screen pixels (y down); none
// when it was not laid out (inactive, or no UI object).
std::optional<Platform::Vector2> ScreenCentre(const Platform::Gui::UiSystem& ui,
                                              const Platform::GameObject& object);
// The frontmost open popup's object; null when none is open.
Platform::GameObject* TopPopup(const Platform::Scene& scene);
// Texts drawn and not faded out below `root` (every canvas when null), in drawing order.
std::vector<std::string> Texts(const Platform::Gui::UiSystem& ui,
                               const Platform::GameObject* root = nullptr);

// The texts of the active labels under `root`, in hierarchy order, read from
// the objects themselves: safe in any stage of a frame, even right after
// objects were destroyed (the layout pass may still hold them then).
std::vector<std::string> LabelTexts(const Platform::GameObject& root);

} // namespace UiProbe

} // namespace Quillaby
