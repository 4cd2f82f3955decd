/*
 * Plays one clip at a time as a set of factors over the object's captured resting scale and
 * opacities. Play stores the current pose as the clip's starting point; each Update then samples
 * the clip from there and Apply writes rest times pose to the transform and the fadeables. A clip
 * that ends may lead to its Next state, or leave its last pose in place.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/Clips.h"
#include "platform/render/IFadeable.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstdio>

namespace Quillaby::Platform::Anim
{

Animator::Animator()
{
    AddClip("Idle", Clips::Rest());
}

void Animator::AddClip(const std::string& name, AnimationClip added)
{
    // Replacing a clip can change the one `clip` points at, so playback is dropped; the object
    // keeps its current pose until the next Play.
    clips[name] = std::move(added);
    clip = nullptr;
    playing = false;
}

void Animator::MapTrigger(const std::string& trigger, const std::string& target)
{
    triggers[trigger] = target;
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (OnTrigger)
        OnTrigger(trigger);
    const auto mapped = triggers.find(std::string(trigger));
    Play(mapped == triggers.end() ? trigger : std::string_view(mapped->second));
}

bool Animator::HasState(std::string_view name) const
{
    return clips.find(std::string(name)) != clips.end();
}

void Animator::Play(std::string_view name)
{
    const auto found = clips.find(std::string(name));
    if (found == clips.end())
    {
        std::fprintf(stderr, "anim: %s has no state \"%.*s\"\n", GetGameObject().Name().c_str(),
                     int(name.size()), name.data());
        return;
    }
    // In a running or held pose the transform already contains the pose's factor. Capturing it
    // then would compound: a button held at 0.92 would shrink to about 0.85 on the next press.
    if (!playing && pose == AnimationPose::Rest())
        CaptureRest();
    state = found->first;
    clip = &found->second;
    from = pose;
    elapsed = 0.0f;
    playing = true;
}

void Animator::Update(float deltaTime)
{
    if (!playing)
        return;
    elapsed += deltaTime;
    // A duration of 0 or less gives t = 1, so the first Update lands on the final pose.
    const float t = clip->Duration > 0.0f ? std::min(elapsed / clip->Duration, 1.0f) : 1.0f;
    pose = clip->Sample ? clip->Sample(from, t) : from;
    Apply();
    if (t < 1.0f)
        return;
    playing = false;
    // Copied because OnClipFinished may call Play or AddClip, which change `state` and `clip`.
    const std::string finished = state;
    const std::string next = clip->Next;
    if (OnClipFinished)
        OnClipFinished(finished);
    // A Play made inside the callback wins over the clip's own Next.
    if (!next.empty() && !playing)
        Play(next);
}

void Animator::CaptureRest()
{
    restScale = GetTransform().LocalScale;
    // Components are only ever added, so the fadeables change only with
    // their count; gathering them casts every component, every play.
    const GameObject& object = GetGameObject();
    if (fadeablesOf != object.ComponentCount())
    {
        fadeables.clear();
        object.GetComponents(fadeables);
        fadeablesOf = object.ComponentCount();
    }
    restOpacity.clear();
    for (const Render::IFadeable* fadeable : fadeables)
        restOpacity.push_back(fadeable->GetOpacity());
}

void Animator::Apply()
{
    GetTransform().LocalScale = {restScale.X * pose.Scale.X, restScale.Y * pose.Scale.Y};
    for (std::size_t i = 0; i < fadeables.size(); ++i)
        fadeables[i]->SetOpacity(restOpacity[i] * pose.Opacity);
}

} // namespace Quillaby::Platform::Anim
