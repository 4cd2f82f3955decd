#pragma once

#include "platform/gui/CanvasScaling.h"
#include "platform/gui/RectLayout.h"
#include "platform/gui/UiNode.h"
#include "platform/scene/Vector3.h"

#include <array>
#include <cstddef>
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
// The pass keeps what it read (the scene's Revision for the tree, the public
// fields of each object's transform and layout components): a run over an
// unchanged tree costs next to nothing, and a changed field lays out again
// only the subtree it can move (from the highest layout group above it).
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
        // Read field by field: the check runs over the whole tree every frame.
        bool IsCurrent() const;
        static std::array<float, 10> SettingsOf(const LayoutGroup& group);
    };
    struct CanvasReading
    {
        Canvas* Target = nullptr;
        std::uint64_t Revision = 0;
        int SortingOrder = 0;
        CanvasScaling Scaling;

        static CanvasReading Of(Canvas& canvas);
        bool operator==(const CanvasReading&) const = default;
    };

    // Where a reading's object was laid out, index for index with `readings`.
    struct Placement
    {
        Inherited Parent;
        Canvas* Owner = nullptr;
        std::size_t ParentReading = NoReading;
        std::size_t FirstNode = 0;
        // Of the object's subtree, the object included.
        std::size_t Readings = 0;
        std::size_t Nodes = 0;
    };
    static constexpr std::size_t NoReading = SIZE_MAX;

    bool SameTree(std::span<Canvas* const> canvases, Vector2 screenPixels) const;
    void LayOutAll(std::span<Canvas* const> canvases, Vector2 screenPixels);
    // Lays out again the subtrees whose readings changed; false when one of
    // them cannot be laid out alone.
    bool LayOutChanged();
    bool LayOutSubtree(std::size_t reading);
    void Visit(GameObject& object, const Inherited& parent, std::size_t parentReading);
    template <class T> static void Put(std::vector<T>& list, std::size_t at, const T& value);
    UiRect ToScreen(const UiRect& canvasRect) const;

    std::vector<Reading> readings;
    std::vector<Placement> placements;
    // Where Visit writes its next reading and node: the ends of the lists in
    // a whole pass, inside them when a subtree is laid out again.
    std::size_t nextReading = 0;
    std::size_t nextNode = 0;
    std::vector<CanvasReading> canvasReadings;
    std::optional<Vector2> lastScreen;
    std::vector<UiNode> nodes;
    Canvas* canvas = nullptr;
    float screenHeight = 0;
};

} // namespace Quillaby::Platform::Gui
