#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/util/Translation.h"

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

class Play;
class GameScreen;

// The moves counter warns when few are left. At WarningMoves and fewer its
// number turns WarningColor and, after each move, pulses PulseCycles times, a
// few steps a second so that the idle window sleeps between them
// (Engine::WakeWithin), then stands still, so a still board costs nothing. When the board comes to
// rest with the last move to play, a short sound and the "Last move!" banner,
// which takes no touch, so that the move can be made at once. Calmer motion
// keeps the colour and the banner and leaves out the pulse and the fades. It
// only shows what the play holds (the moves are the play's), and where
// nothing is drawn (bots) only the colour and the sound.
class MovesWarning : public Platform::Behaviour
{
public:
    static constexpr int WarningMoves = 5;
    static constexpr Platform::Render::Color WarningColor{0.86f, 0.16f, 0.12f, 1.0f};
    // One swell and one shrink of the number.
    static constexpr float PulseSeconds = 0.8f;
    static constexpr float PulseScale = 1.18f;
    static constexpr float PulseSteps = 10.0f;
    static constexpr int PulseCycles = 3;
    static constexpr float BannerSeconds = 1.6f;
    static constexpr float BannerFadeSeconds = 0.2f;
    static constexpr const char* LastMoveSound = "LastMove";
    // TRANSLATORS: a banner over the board when one move is left.
    static constexpr const char* LastMoveText = Platform::TrNoop("Last move!");

    // Set by the template: the number and the banner (an object with a canvas
    // group, inactive until shown).
    Platform::Gui::Label* Amount = nullptr;
    Platform::GameObject* Banner = nullptr;

    bool IsWarning() const { return warning; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void ShowWarning(bool shown);
    void Pulse(float deltaTime);
    bool IsBoardWaitingForAMove() const;
    void WarnLastMove();
    bool IsDrawn() const;

    Play* play = nullptr;
    const GameScreen* screen = nullptr;
    bool warning = false;
    bool lastMoveWarned = false;
    float pulseClock = 0.0f;
    int shownMoves = -1;
    float shownSwell = 0.0f;
    Platform::Render::Color restColor = Platform::Render::Color::White();
};

} // namespace Quillaby
