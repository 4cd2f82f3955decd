/*
 * Shows the blasts of boosters: a sweep along a line, a flash on a cell, and a pop when a booster
 * appears. Awake builds two fixed sets of hidden child sprites, and PlayLine and PlayFlash take
 * turns through them, so no objects are created during play. Each effect first stops the tweens
 * its object still has, then sets a start state and tweens away from it.
 */
#include "board/BlastEffect.h"

#include "board/FadeAway.h"
#include "board/Tile.h"
#include "platform/anim/MotionSettings.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Render::SpriteRenderer;

namespace
{

constexpr Platform::Render::Color SweepTint{1.0f, 0.96f, 0.72f, 1.0f};
constexpr float SweepGrowSeconds = 0.18f;
// The start and end values for sweeps are factors on the fitted size, not sizes themselves.
constexpr float SweepStartLength = 0.35f;
constexpr float SweepStartThickness = 0.5f;
constexpr float SweepEndThickness = 1.25f;
constexpr float FlashStartScale = 0.7f;
constexpr float CalmFlashOpacity = 0.6f;
constexpr float FlashEndScale = 2.6f;
constexpr float PopStartScale = 0.2f;

Platform::Tweener& TweenerOf(const Platform::Behaviour& behaviour)
{
    return behaviour.GetServices().Get<Platform::Tweener>();
}

} // namespace

void BlastEffect::Awake()
{
    MakeChildren(sweeps, SweepCount, SweepSprite, "Sweep");
    MakeChildren(flashes, FlashCount, FlashSprite, "Flash");
}

// Without a sprite the list stays empty; Next then gives null and that effect is skipped.
void BlastEffect::MakeChildren(std::vector<SpriteRenderer*>& out, int count,
                               const Platform::Render::Sprite* sprite, const char* name)
{
    if (!sprite)
        return;
    for (int i = 0; i < count; ++i)
    {
        GameObject& child = GetScene().CreateObject(name + std::to_string(i + 1), &GetGameObject());
        out.push_back(&child.AddComponent<SpriteRenderer>(sprite, SortingOrder));
        child.SetActive(false);
    }
}

// Goes round in order: with three renderers 0, 1, 2, then 0 again. One still showing may be handed
// out, so callers kill its tweens first.
SpriteRenderer* BlastEffect::Next(const std::vector<SpriteRenderer*>& renderers, int& next)
{
    if (renderers.empty())
        return nullptr;
    SpriteRenderer* renderer = renderers[std::size_t(next)];
    next = (next + 1) % int(renderers.size());
    return renderer;
}

// Does nothing for a tile without a booster decoration. OutBack overshoots full size a little
// before settling on it.
void BlastEffect::PlayCreation(GameObject& tile)
{
    const auto* booster = tile.GetComponent<Tile>();
    GameObject* decoration = booster ? booster->BoosterObject() : nullptr;
    if (!decoration)
        return;
    auto& tweener = TweenerOf(*this);
    tweener.Kill(*decoration);
    if (Calm())
        return;
    decoration->GetTransform().LocalScale = {PopStartScale, PopStartScale};
    tweener.Scale(*decoration, {1.0f, 1.0f}, PopSeconds).SetEase(Platform::Ease::OutBack);
}

// Without the settings service, motion is full.
bool BlastEffect::Calm() const
{
    const auto* motion = GetServices().Find<Platform::Anim::MotionSettings>();
    return motion && motion->Reduced;
}

void BlastEffect::PlayFlash(Vector3 position)
{
    SpriteRenderer* flash = Next(flashes, nextFlash);
    if (!flash)
        return;
    GameObject& object = flash->GetGameObject();
    TweenerOf(*this).Kill(object);
    object.SetActive(true);
    object.GetTransform().SetPosition(position);
    object.GetTransform().LocalScale = {FlashStartScale, FlashStartScale};
    // Calmer motion: a softer glow on the cell that fades where it is.
    flash->Opacity = Calm() ? CalmFlashOpacity : 1.0f;
    // In calm motion the flash keeps its start scale of 0.7 and only fades.
    if (!Calm())
        TweenerOf(*this)
            .Scale(object, {FlashEndScale, FlashEndScale}, FlashSeconds)
            .SetEase(Platform::Ease::OutCubic);
    FadeOut(*flash, FlashSeconds);
}

void BlastEffect::PlayLine(Vector3 from, Vector3 to, float cellSize)
{
    SpriteRenderer* sweep = Next(sweeps, nextSweep);
    if (!sweep)
        return;
    GameObject& object = sweep->GetGameObject();
    TweenerOf(*this).Kill(object);
    object.SetActive(true);
    const float dx = to.X - from.X;
    const float dy = to.Y - from.Y;
    auto& transform = object.GetTransform();
    transform.SetPosition({(from.X + to.X) / 2.0f, (from.Y + to.Y) / 2.0f, from.Z});
    transform.SetRotation(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
    const Vector2 size = sweep->Sprite->Size;
    // The ends are cell centres, so one cell is added to reach the outer edges. From (0,0) to
    // (3,0) with cells of 1 that is 4; a sprite 2 wide gets scale 2 and starts at 0.7. Equal ends
    // still give one cell.
    const float length = (std::hypot(dx, dy) + cellSize) / size.X;
    const float thickness = cellSize / size.Y;
    transform.LocalScale = {length * SweepStartLength, thickness * SweepStartThickness};
    sweep->Tint = SweepTint;
    sweep->Opacity = 1.0f;
    TweenerOf(*this)
        .Scale(object, {length, thickness * SweepEndThickness}, SweepGrowSeconds)
        .SetEase(Platform::Ease::OutCubic);
    // Starts together with the growth, not after it.
    FadeOut(*sweep, SweepSeconds);
}

void BlastEffect::FadeOut(SpriteRenderer& renderer, float seconds)
{
    FadeAway(TweenerOf(*this), renderer, seconds);
}

// Counts the pooled sweeps and flashes switched on; pops on tiles are not included.
int BlastEffect::ActiveCount() const
{
    int count = 0;
    for (const auto* list : {&sweeps, &flashes})
    {
        for (const SpriteRenderer* renderer : *list)
            count += renderer->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    return count;
}

} // namespace Quillaby
