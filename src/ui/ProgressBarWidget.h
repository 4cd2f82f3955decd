#pragma once

#include "platform/gui/RectLayout.h"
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
class Label;
} // namespace Gui
} // namespace Quillaby::Platform

namespace Quillaby
{

// A track that fills from the left as work gets done, with "N of M plays"
// over it.
class ProgressBarWidget : public Platform::Behaviour
{
public:
    // Builds the track, its fill and the caption under `parent`.
    static ProgressBarWidget& Create(Platform::Scene& scene, const std::string& name,
                                     Platform::GameObject* parent,
                                     const Platform::Gui::RectLayout& layout,
                                     Platform::Render::Color track, Platform::Render::Color fill);

    // `done` of `total`, clamped to the track; an empty total shows empty.
    void Show(int done, int total);

    Platform::Gui::Image* Fill = nullptr;
    Platform::Gui::Label* Caption = nullptr;
};

} // namespace Quillaby
