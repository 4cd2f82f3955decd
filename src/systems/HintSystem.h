#pragma once

#include "board/BoardView.h"
#include "board/ChainChooser.h"
#include "board/SelectionLine.h"
#include "platform/ecs/SystemBase.h"
#include "platform/scene/ObjectRef.h"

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
// without a touch, the tiles of one legal chain (the greedy choice) glow and
// a faint line traces its path, segment by segment, beat after beat until
// the next touch. Not while tiles fall, a shuffle or a popup runs, or the
// play is over; the store key "hint_enabled" (absent: on) switches it off.
// It only draws: the tiles' transforms, and so what a touch hits, stay as
// they are, and where nothing is drawn (bots) nothing is shown.
class HintSystem : public Platform::Ecs::SystemBase
{
public:
    static constexpr float HintDelaySeconds = 5.0f;
    // A beat: the glow brightens as the trace draws one more segment each
    // TraceSegmentSeconds, holds the whole path for TraceHoldSeconds, then the
    // line goes and the glow rests dimmed for RestSeconds.
    static constexpr float TraceSegmentSeconds = 0.3f;
    static constexpr float TraceHoldSeconds = 0.6f;
    static constexpr float RestSeconds = 1.2f;
    static constexpr float DimGlow = 0.35f;
    // The line's opacity, over the chain's colour.
    static constexpr float LineOpacity = 0.45f;

    explicit HintSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    // The player's switch in the store; on while never set.
    static bool IsEnabled(const Platform::IPrefs& prefs);
    // The board cells of the chain shown, in drag order; empty while none is.
    const std::vector<int>& HintedCells() const { return hintedCells; }
    // The segments of the path drawn now, and the glow's opacity (0: none).
    int TracedSegments() const { return int(line.Segments().size()); }
    float GlowOpacity() const { return shownGlow; }

protected:
    void OnUpdate() override;

private:
    bool IsTouched() const;
    bool IsBoardAtRest() const;
    bool IsHintOnBoard() const;
    void ShowHint();
    void HideHint();
    void Pulse();
    bool IsDrawn() const;
    void ShowGlow(float opacity);
    void Trace(int segments);

    Platform::Scene& scene;
    IGameScreen* gameScreen = nullptr;
    float restingSeconds = 0.0f;
    BoardView view;
    ChainChooser chooser;
    // The greedy choice draws nothing; the chooser wants a generator anyway.
    std::mt19937 unused;
    std::vector<int> hintedCells;
    std::vector<Platform::ObjectRef> hintedTiles;
    SelectionLine line;
    float shownGlow = 0.0f;
};

} // namespace Quillaby
