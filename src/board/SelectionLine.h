#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

#include <optional>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

// The line that follows a chain being dragged: one segment from each tile's
// centre to the next, made from the "SelectionLine/SelectionLine" template,
// in the chain's colour. A segment the chain gives up is hidden and kept for
// the next, so after the first drags no drag makes or destroys an object.
class SelectionLine
{
public:
    static constexpr const char* TemplatePath = "SelectionLine/SelectionLine";
    // The template reaches half a unit up from its pivot: scaled by Stretch
    // times the length it reaches the next tile; its width is scaled by Stretch.
    static constexpr float Stretch = 2.0f;

    struct Pose
    {
        Platform::Vector3 Position;
        // Counter-clockwise degrees that turn the up axis toward the end.
        float Rotation = 0.0f;
        Platform::Vector2 Scale;
    };

    // Where a segment from `start` to `end` stands.
    static Pose SegmentPose(Platform::Vector3 start, Platform::Vector3 end);

    // Loads the template through the scene's resources; it must be registered.
    void Initialize(Platform::Scene& lineScene);
    void AddSegment(Platform::Vector3 start, Platform::Vector3 end, Platform::Render::Color tint);
    void RemoveLastSegment();
    // The piece from the chain's last tile to the finger, moved every frame of
    // a drag; shown only while it is longer than `shortest`.
    void SetTail(Platform::Vector3 start, Platform::Vector3 end, Platform::Render::Color tint,
                 float shortest);
    // Segments and tail.
    void Clear();

    const std::vector<Platform::GameObject*>& Segments() const { return segments; }
    // Null while no drag has shown one; hidden when not shown.
    const Platform::GameObject* Tail() const { return tail; }

private:
    Platform::Scene* scene = nullptr;
    std::optional<Platform::Prefab> linePrefab;
    // A shown segment, or a hidden one ready for the next.
    Platform::GameObject& TakeSegment();

    std::vector<Platform::GameObject*> segments;
    std::vector<Platform::GameObject*> hidden;
    Platform::GameObject* tail = nullptr;
};

} // namespace Quillaby
