/*
 * Draws the chain's line out of scene objects that are reused rather than destroyed. Initialize
 * must come first, since TakeSegment instantiates from the scene and template it stores whenever
 * no hidden segment is left. Segments move between the shown and hidden lists, while the tail is
 * one object with its own pointer that never enters either list.
 */
#include "board/SelectionLine.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector3;

namespace
{

constexpr std::size_t SegmentsRoom = 8;

} // namespace

// A step of (3, 4) has length 5, so the Y scale is 10 and the template's half unit reaches exactly
// 5. The X is negated because positive angles turn counter-clockwise from up: a step to the right
// gives -90 degrees.
SelectionLine::Pose SelectionLine::SegmentPose(Vector3 start, Vector3 end)
{
    const Vector3 step = end - start;
    const float length = std::sqrt(step.X * step.X + step.Y * step.Y + step.Z * step.Z);
    const float degrees = std::atan2(-step.X, step.Y) * 180.0f / std::numbers::pi_v<float>;
    return {start, degrees, {Stretch, Stretch * length}};
}

void SelectionLine::Initialize(Platform::Scene& lineScene)
{
    scene = &lineScene;
    // Only the pointers are forgotten here; objects made earlier are not destroyed.
    tail = nullptr;
    segments.clear();
    hidden.clear();
    segments.reserve(SegmentsRoom);
    linePrefab =
        scene->GetServices().Get<Platform::Resources>().Load<Platform::Prefab>(TemplatePath);
    assert(linePrefab && "the selection line template is not registered");
}

namespace
{

void Place(GameObject& segment, Vector3 start, Vector3 end, Platform::Render::Color tint)
{
    const SelectionLine::Pose pose = SelectionLine::SegmentPose(start, end);
    Platform::Transform& transform = segment.GetTransform();
    transform.SetPosition(pose.Position);
    transform.SetRotation(pose.Rotation);
    transform.LocalScale = pose.Scale;
    if (auto* renderer = segment.GetComponent<Platform::Render::SpriteRenderer>())
        renderer->Tint = tint;
}

} // namespace

GameObject& SelectionLine::TakeSegment()
{
    if (hidden.empty())
        return scene->Instantiate(*linePrefab);
    // The segment hidden last is reused first; it still has its old pose and tint until Place
    // overwrites them.
    GameObject& segment = *hidden.back();
    hidden.pop_back();
    segment.SetActive(true);
    return segment;
}

void SelectionLine::AddSegment(Vector3 start, Vector3 end, Platform::Render::Color tint)
{
    GameObject& segment = TakeSegment();
    Place(segment, start, end, tint);
    segments.push_back(&segment);
}

void SelectionLine::SetTail(Vector3 start, Vector3 end, Platform::Render::Color tint,
                            float shortest)
{
    const Vector3 step = end - start;
    // Compares squares to spare a root, and leaves Z out of the distance.
    const bool shown = step.X * step.X + step.Y * step.Y > shortest * shortest;
    // No object is made until a tail is first long enough to show.
    if (!tail && !shown)
        return;
    if (!tail)
        tail = &TakeSegment();
    tail->SetActive(shown);
    if (shown)
        Place(*tail, start, end, tint);
}

void SelectionLine::RemoveLastSegment()
{
    if (segments.empty())
        return;
    segments.back()->SetActive(false);
    hidden.push_back(segments.back());
    segments.pop_back();
}

void SelectionLine::Clear()
{
    while (!segments.empty())
        RemoveLastSegment();
    // The tail is kept for the next drag, so it is hidden but its pointer stays.
    if (tail)
        tail->SetActive(false);
}

} // namespace Quillaby
