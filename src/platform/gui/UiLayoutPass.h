#pragma once

#include "platform/gui/RectLayout.h"
#include "platform/gui/UiNode.h"
#include "platform/scene/Vector3.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby::Platform::Gui
{

class Canvas;

class CanvasGroup;
class LayoutGroup;
class RectTransform;

// Lays out canvases for a screen and lists their graphics in drawing order:
// canvases by SortingOrder, then each tree depth first, parents before children.
// A run over an unchanged tree costs next to nothing: the pass keeps what it
// read (the scene's Revision for the tree, the public fields of each object's
// transform and layout components) and lays out again only when one differs.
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

    // The public fields the pass read from one object, as it left them.
    struct Reading
    {
        GameObject* Object = nullptr;
        Vector3 LocalPosition;
        float LocalRotation = 0;
        Vector2 LocalScale;
        RectTransform* Rect = nullptr;
        RectLayout Layout;
        CanvasGroup* Fade = nullptr;
        float Alpha = 1;
        bool BlocksPointer = true;
        LayoutGroup* Group = nullptr;
        std::array<float, 10> GroupSettings{};

        // The current fields of the object and of the components given.
        static Reading Of(GameObject& object, RectTransform* rect, CanvasGroup* fade,
                          LayoutGroup* group);
        bool IsCurrent() const { return Of(*Object, Rect, Fade, Group) == *this; }
        bool operator==(const Reading&) const = default;
    };
    struct CanvasReading
    {
        Canvas* Target = nullptr;
        std::uint64_t Revision = 0;
        int SortingOrder = 0;
        Vector2 ReferenceResolution;
        float Match = 0;

        static CanvasReading Of(Canvas& canvas);
        bool operator==(const CanvasReading&) const = default;
    };

    bool Unchanged(std::span<Canvas* const> canvases, Vector2 screenPixels) const;
    void Visit(GameObject& object, const Inherited& parent);
    UiRect ToScreen(const UiRect& canvasRect) const;

    std::vector<Reading> readings;
    std::vector<CanvasReading> canvasReadings;
    std::optional<Vector2> lastScreen;
    std::vector<UiNode> nodes;
    Canvas* canvas = nullptr;
    float screenHeight = 0;
};

} // namespace Quillaby::Platform::Gui
