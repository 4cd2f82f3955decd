#pragma once

#include "platform/render/Color.h"

#include <functional>
#include <string>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Gui
{
class Label;
struct RectLayout;
} // namespace Gui
} // namespace Quillaby::Platform

// The few pieces the test services' own screens are made of, drawn without art.
namespace Quillaby::Platform::Commerce::TestServiceUi
{

inline constexpr int SortingOrder = 5000;

// A canvas over everything that survives scene changes, with a dark backdrop
// that takes every press.
GameObject& OpenOverlay(Scene& scene, const std::string& name, float backdropAlpha);
// Plain text of `tint`, without the game's outline.
Gui::Label& AddText(Scene& scene, GameObject& parent, const std::string& name,
                    const Gui::RectLayout& layout, std::string text, float fontSize,
                    Render::Color tint = Render::Color::White());
// Runs onPress once and destroys the overlay (the button's canvas) first.
void AddButton(Scene& scene, GameObject& overlay, GameObject& parent, const std::string& name,
               const Gui::RectLayout& layout, const std::string& text, Render::Color colour,
               std::function<void()> onPress);

} // namespace Quillaby::Platform::Commerce::TestServiceUi
