#include "systems/HintSystem.h"

#include "board/Tile.h"
#include "core/ProgressKeys.h"
#include "platform/anim/MotionSettings.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "systems/BoardViewReader.h"
#include "systems/IGameScreen.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <cmath>

namespace Quillaby
{

using Platform::GameObject;

void HintSystem::Initialize()
{
    gameScreen = scene.FindObjectOfType<IGameScreen>();
    // A new scene: the old line went with the old one.
    line.Initialize(scene);
    HideHint();
    restingSeconds = 0.0f;
}

void HintSystem::OnUpdate()
{
    if (!IsEnabled(scene.GetServices().Get<Platform::IPrefs>()) || IsTouched() ||
        !IsBoardAtRest() || !IsHintOnBoard())
    {
        HideHint();
        restingSeconds = 0.0f;
        return;
    }
    restingSeconds += scene.GetServices().Get<Platform::Time>().DeltaTime();
    if (hintedCells.empty() && restingSeconds >= HintDelaySeconds)
        ShowHint();
    // An idle window sleeps on a still board and steps no game time: the
    // wait for the hint must wake it.
    if (hintedCells.empty())
        if (auto* engine = scene.GetServices().Find<Platform::Engine>())
            engine->WakeWithin(HintDelaySeconds - restingSeconds);
    if (!hintedCells.empty())
        Pulse();
}

bool HintSystem::IsEnabled(const Platform::IPrefs& prefs)
{
    return !prefs.HasKey(ProgressKeys::HintEnabled) || prefs.GetInt(ProgressKeys::HintEnabled) != 0;
}

bool HintSystem::IsTouched() const
{
    const auto& input = scene.GetServices().Get<Platform::Input::FrameInput>();
    return input.PrimaryPressedThisFrame() || input.PrimaryHeld() ||
           input.PrimaryReleasedThisFrame();
}

bool HintSystem::IsBoardAtRest() const
{
    const auto& input = World().GetSystem<PlayerInputSystem>();
    // The verdict locks input too, until the play goes on.
    if (World().GetSystem<LevelCreationSystem>().GetPlay().IsInputLocked() ||
        input.IsDraggingInput() || input.HasChainToPlay())
        return false;
    return !gameScreen || (!gameScreen->HasOpenPopups() && !gameScreen->IsPlayingEndGameSequence());
}

// A restart or a shuffle moves tiles without a touch: the hint then shows
// tiles that are no longer where it found them.
bool HintSystem::IsHintOnBoard() const
{
    const auto& board = World().GetSystem<LevelCreationSystem>();
    for (std::size_t k = 0; k < hintedCells.size(); ++k)
    {
        const auto cell = std::size_t(hintedCells[k]);
        if (cell >= board.TileGos.size() || board.TileGos[cell] != hintedTiles[k].Get())
            return false;
    }
    return true;
}

void HintSystem::ShowHint()
{
    ReadBoardView(World(), view);
    hintedCells = chooser.Choose(view, {}, unused);
    const auto& board = World().GetSystem<LevelCreationSystem>();
    for (const int cell : hintedCells)
        hintedTiles.push_back(board.TileGos[std::size_t(cell)]->Ref());
}

void HintSystem::HideHint()
{
    ShowGlow(0.0f);
    line.Clear();
    hintedCells.clear();
    hintedTiles.clear();
}

bool HintSystem::IsDrawn() const
{
    const auto* renderer = scene.GetServices().Find<Platform::Render::Renderer>();
    return renderer && renderer->IsDisplayed();
}

// Drawn by hand in beats rather than by tweens: a board showing a hint still
// counts as idle for the engine. The picture holds still between its changes
// (each segment, then the rest) and the idle window sleeps up to the next one,
// since every change is a redraw; the rest draws no line, so its glow costs
// little. Calmer motion shows the glow and the whole path still.
void HintSystem::Pulse()
{
    if (!IsDrawn())
        return;
    const int path = std::max(int(hintedTiles.size()) - 1, 0);
    if (Platform::Anim::IsMotionReduced(scene.GetServices()))
    {
        ShowGlow(1.0f);
        Trace(path);
        return;
    }
    const float tracing = float(path) * TraceSegmentSeconds + TraceHoldSeconds;
    const float beat = tracing + RestSeconds;
    const float time = std::fmod(restingSeconds - HintDelaySeconds, beat);
    const int segment = int(time / TraceSegmentSeconds);
    const bool traces = time < tracing;
    ShowGlow(traces ? 1.0f : DimGlow);
    Trace(traces ? std::min(path, segment + 1) : 0);
    const float next = !traces              ? beat
                       : segment + 1 < path ? float(segment + 1) * TraceSegmentSeconds
                                            : tracing;
    if (auto* engine = scene.GetServices().Find<Platform::Engine>())
        engine->WakeWithin(next - time);
}

void HintSystem::ShowGlow(float opacity)
{
    if (opacity == shownGlow)
        return;
    shownGlow = opacity;
    for (const Platform::ObjectRef& ref : hintedTiles)
    {
        const GameObject* tile = ref.Get();
        const Tile* kind = tile ? tile->GetComponent<Tile>() : nullptr;
        GameObject* glow = kind ? kind->HintGlow() : nullptr;
        if (!glow)
            continue;
        glow->SetActive(opacity > 0.0f);
        if (auto* sprite = glow->GetComponent<Platform::Render::SpriteRenderer>())
            sprite->Opacity = opacity;
    }
}

void HintSystem::Trace(int segments)
{
    if (segments == TracedSegments())
        return;
    line.Clear();
    for (int k = 0; k < segments; ++k)
    {
        const GameObject* from = hintedTiles[std::size_t(k)].Get();
        const GameObject* to = hintedTiles[std::size_t(k) + 1].Get();
        if (!from || !to)
            return;
        const Tile* kind = from->GetComponent<Tile>();
        Platform::Render::Color tint = kind ? kind->ChainColor : Platform::Render::Color::White();
        tint.A *= LineOpacity;
        line.AddSegment(from->GetTransform().Position(), to->GetTransform().Position(), tint);
    }
}

} // namespace Quillaby
