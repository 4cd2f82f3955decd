#include "systems/HintSystem.h"

#include "core/ProgressKeys.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "systems/BoardViewReader.h"
#include "systems/IGameScreen.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <cmath>
#include <numbers>

namespace Quillaby
{

using Platform::GameObject;

void HintSystem::Initialize()
{
    gameScreen = scene.FindObjectOfType<IGameScreen>();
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
    {
        GameObject* tile = board.TileGos[std::size_t(cell)];
        hintedTiles.push_back(tile->Ref());
        restScales.push_back(tile->GetTransform().LocalScale);
    }
}

void HintSystem::HideHint()
{
    for (std::size_t k = 0; k < hintedTiles.size(); ++k)
    {
        if (GameObject* tile = hintedTiles[k].Get())
            tile->GetTransform().LocalScale = restScales[k];
    }
    hintedCells.clear();
    hintedTiles.clear();
    restScales.clear();
}

// Scaled by hand rather than by tweens: a board showing a hint still counts
// as idle for the engine. It moves in PulseSteps a second, the idle window
// sleeping up to each next one, since a redraw of the whole window is what
// a board at rest costs.
void HintSystem::Pulse()
{
    const float shown = restingSeconds - HintDelaySeconds;
    const float step = std::floor(shown * PulseSteps);
    if (auto* engine = scene.GetServices().Find<Platform::Engine>())
        engine->WakeWithin((step + 1.0f) / PulseSteps - shown);
    const float phase = std::fmod(step / PulseSteps, 2.0f * PulseSeconds) / (2.0f * PulseSeconds);
    const float swell = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase);
    for (std::size_t k = 0; k < hintedTiles.size(); ++k)
    {
        if (GameObject* tile = hintedTiles[k].Get())
            tile->GetTransform().LocalScale = restScales[k] * (1.0f + (PulseScale - 1.0f) * swell);
    }
}

} // namespace Quillaby
