#pragma once

#include "platform/gui/UiNode.h"

#include <span>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby::Platform::Gui
{

class Canvas;

// Lays out canvases for a screen and lists their graphics in drawing order:
// canvases by SortingOrder, then each tree depth first, parents before children.
class UiLayoutPass
{
public:
    void Run(std::span<Canvas* const> canvases, Vector2 screenPixels);
    const std::vector<UiNode>& Nodes() const { return nodes; }
    // The topmost node under the point that takes the pointer; -1 for none.
    int HitTest(Vector2 screenPoint) const;

private:
    struct Inherited
    {
        UiRect Rect;
        Vector2 Pivot;
        std::optional<UiRect> Clip;
        float Alpha = 1;
        bool BlocksPointer = true;
    };

    void Visit(GameObject& object, const Inherited& parent);
    UiRect ToScreen(const UiRect& canvasRect) const;

    std::vector<UiNode> nodes;
    Canvas* canvas = nullptr;
    float screenHeight = 0;
};

} // namespace Quillaby::Platform::Gui
