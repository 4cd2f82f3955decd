#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillaby::Platform::Render
{
class IFadeable;
}

namespace Quillaby::Platform::Anim
{

// Named states, each playing one clip on the object's scale and on the
// opacity of its fadeable components (sprite renderers, UI graphics), and
// named triggers that enter a state. It starts in "Idle" at rest; "Idle"
// plays Clips::Rest unless replaced. The rest pose is what the object looks
// like when a clip starts from rest, so moves and tweens between clips stay.
class Animator : public Behaviour
{
public:
    Animator();

    // Registers, or replaces, the clip of state `state`.
    void AddClip(const std::string& state, AnimationClip clip);
    // SetTrigger(trigger) enters `state`; a trigger not mapped enters the state of its own name.
    void MapTrigger(const std::string& trigger, const std::string& state);
    void SetTrigger(std::string_view trigger);
    // An unknown state is a data error: a message on stderr and nothing plays.
    void Play(std::string_view state);

    const std::string& CurrentState() const { return state; }
    bool HasState(std::string_view name) const;
    // True while a clip advances (not while one holds its last pose).
    bool IsPlaying() const { return playing; }
    const AnimationPose& Pose() const { return pose; }

    // Called with the state's name whenever its clip ends, before any Next state starts.
    std::function<void(const std::string& state)> OnClipFinished;
    // Called by every SetTrigger with the trigger, before its state starts, so
    // a cue can follow each trigger even when several come in one frame.
    std::function<void(std::string_view trigger)> OnTrigger;

protected:
    void Update(float deltaTime) override;

private:
    void CaptureRest();
    void Apply();

    std::unordered_map<std::string, AnimationClip> clips;
    std::unordered_map<std::string, std::string> triggers;
    std::vector<Render::IFadeable*> fadeables;
    // The object's component count when `fadeables` was gathered.
    int fadeablesOf = -1;
    std::vector<float> restOpacity;
    Vector2 restScale{1.0f, 1.0f};
    std::string state = "Idle";
    const AnimationClip* clip = nullptr;
    AnimationPose from;
    AnimationPose pose;
    float elapsed = 0.0f;
    bool playing = false;
};

} // namespace Quillaby::Platform::Anim
