/*
 * Moves a glint across the boosters by a looping clock. OnUpdate turns the clock into a whole step
 * and the step into a progress, and calls Sweep just when that progress differs from the one last
 * placed. Sweep then walks the board and sets position, scale and opacity of each booster's glint,
 * or hides it. A progress of -1 stands for hidden.
 */
#include "systems/BoosterShimmerSystem.h"

#include "board/Tile.h"
#include "core/components/BoosterData.h"
#include "platform/anim/MotionSettings.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "systems/LevelCreationSystem.h"

#include <cmath>
#include <numbers>

namespace Quillaby
{

using Platform::GameObject;

void BoosterShimmerSystem::OnCreate()
{
    boosters = GetEntityQuery<BoosterData>();
}

void BoosterShimmerSystem::OnUpdate()
{
    // A glint only ever shows; where nothing is shown it neither runs nor wakes the game.
    const auto* renderer = scene.GetServices().Find<Platform::Render::Renderer>();
    if (!renderer || !renderer->IsDisplayed())
        return;
    // Calmer motion has no glint: the boosters keep their own marks.
    const auto* motion = scene.GetServices().Find<Platform::Anim::MotionSettings>();
    if (motion && motion->Reduced)
    {
        // Hides the glints once; later updates with reduced motion find swept at -1 and skip the
        // walk over the board.
        if (swept != -1.0f)
            Sweep(-1.0f);
        swept = -1.0f;
        return;
    }
    // The remainder is kept at the wrap, so the period does not drift: 5.98 s plus 0.05 s gives
    // 0.03 s, not 0.
    clock = std::fmod(clock + scene.GetServices().Get<Platform::Time>().DeltaTime(), PeriodSeconds);
    const float step = std::floor(clock * GlintSteps);
    // With 10 steps a second and a sweep of 0.5 s there are 5 steps: a clock of 0.23 s is step 2,
    // progress 0.4.
    const float steps = std::ceil(SweepSeconds * GlintSteps);
    // The glint stands still between steps and stays hidden between sweeps.
    const float progress = step < steps ? step / steps : -1.0f;
    if (progress != swept)
        Sweep(progress);
    swept = progress;
    const float next = step + 1.0f < steps ? (step + 1.0f) / GlintSteps : PeriodSeconds;
    if (auto* engine = scene.GetServices().Find<Platform::Engine>())
        engine->WakeWithin(next - clock);
}

void BoosterShimmerSystem::Sweep(float progress)
{
    const auto& creation = World().GetSystem<LevelCreationSystem>();
    const Board& board = creation.GetBoard();
    // Progress 0 counts as hidden too, so the first step of a sweep shows nothing.
    const bool shows = progress > 0.0f && progress < 1.0f;
    // Along the tile's diagonal, largest and brightest in its middle.
    const float along = (2.0f * progress - 1.0f) * ReachCells * creation.GetSpriteWidth();
    // At progress 0.2, along is -0.18 sprite widths and swell about 0.59, which gives a scale of
    // about 0.84.
    const float swell = std::sin(std::numbers::pi_v<float> * progress);
    for (std::size_t i = 0; i < board.TileGos.size(); ++i)
    {
        GameObject* object = board.TileGos[i];
        const Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
        GameObject* glint = tile ? tile->Glint() : nullptr;
        // Cells without a tile object, tiles without a glint and tiles that are no boosters are
        // passed over.
        if (!glint || !World().HasComponent<BoosterData>(board.TileEntities[i]))
            continue;
        glint->SetActive(shows);
        if (!shows)
            continue;
        Platform::Transform& transform = glint->GetTransform();
        transform.LocalPosition = {along, -along, 0.0f};
        transform.LocalScale = {0.6f + 0.4f * swell, 0.6f + 0.4f * swell};
        if (auto* sprite = glint->GetComponent<Platform::Render::SpriteRenderer>())
            sprite->Opacity = swell;
    }
}

} // namespace Quillaby
