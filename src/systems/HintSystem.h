#pragma once

#include "board/BoardView.h"
#include "board/ChainChooser.h"
#include "platform/ecs/SystemBase.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Vector2.h"

#include <random>
#include <vector>

namespace Quillaby::Platform
{
class IPrefs;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

class IGameScreen;

// A hint for a stuck player: once the board has rested for HintDelaySeconds
// without a touch, the tiles of one legal chain (the greedy choice) gently
// pulse until the next touch. Not while tiles fall, a shuffle or a popup
// runs, or the play is over; the store key "hint_enabled" (absent: on)
// switches it off.
class HintSystem : public Platform::Ecs::SystemBase
{
public:
    static constexpr float HintDelaySeconds = 5.0f;
    // One swell or one shrink of the pulse.
    static constexpr float PulseSeconds = 0.6f;
    static constexpr float PulseScale = 1.12f;
    static constexpr float PulseSteps = 10.0f;

    explicit HintSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    // The player's switch in the store; on while never set.
    static bool IsEnabled(const Platform::IPrefs& prefs);
    // The board cells of the chain shown, in drag order; empty while none is.
    const std::vector<int>& HintedCells() const { return hintedCells; }

protected:
    void OnUpdate() override;

private:
    bool IsTouched() const;
    bool IsBoardAtRest() const;
    bool IsHintOnBoard() const;
    void ShowHint();
    void HideHint();
    void Pulse();

    Platform::Scene& scene;
    IGameScreen* gameScreen = nullptr;
    float restingSeconds = 0.0f;
    BoardView view;
    ChainChooser chooser;
    // The greedy choice draws nothing; the chooser wants a generator anyway.
    std::mt19937 unused;
    std::vector<int> hintedCells;
    std::vector<Platform::ObjectRef> hintedTiles;
    std::vector<Platform::Vector2> restScales;
};

} // namespace Quillaby
