#pragma once

#include "core/PlatformParts.h"
#include "platform/util/Translation.h"
#include "ui/Popup.h"

namespace Quillaby::Platform
{
class IPrefs;
namespace Gui
{
class Label;
class Slider;
} // namespace Gui
} // namespace Quillaby::Platform

namespace Quillaby
{

class AnimatedButton;

// The home screen's settings: the sound, music and hint switches (sliders
// with the two positions 0 and 1), the language and the progress reset, which asks first and, on
// accept, forgets the frontier and the stars of the map's levels, then stays
// greyed out above a line saying it is done. Coins, lives, powerups and best
// scores stay.
class SettingsPopup : public Popup
{
public:
    static constexpr const char* Name = "SettingsPopup";
    // The levels whose stars a reset forgets; stars stored for later levels stay.
    static constexpr int ResetLevels = 30;
    static constexpr const char* ResetTitle = Platform::TrNoop("Reset progress");
    static constexpr const char* ResetQuestion = Platform::TrNoop(
        "Do you really want to reset your progress? Your stars and levels will be lost.");
    // TRANSLATORS: shown in the settings once the progress has been reset.
    static constexpr const char* ResetDone = Platform::TrNoop("Your progress was reset.");

    // Set by the popup's template.
    Platform::Gui::Slider* soundSlider = nullptr;
    Platform::Gui::Slider* musicSlider = nullptr;
    Platform::Gui::Slider* hintSlider = nullptr;
    Platform::Gui::Slider* reduceMotionSlider = nullptr;
    Platform::Gui::Label* textSizeText = nullptr;
    AnimatedButton* resetProgressButton = nullptr;
    Platform::Gui::Image* resetProgressImage = nullptr;
    const Platform::Render::Sprite* resetProgressDisabledSprite = nullptr;
    // Hidden until a reset is accepted; then it tells the player it is done.
    Platform::Gui::Label* resetDoneText = nullptr;

    void OnSoundSliderValueChanged();
    void OnMusicSliderValueChanged();
    void OnHintSliderValueChanged();
    void OnReduceMotionSliderValueChanged();
    // Steps the text size through normal, large and larger, stored.
    void OnTextSizeButtonPressed();
    // Shows the game in the next language, stored for the next start, and
    // builds the home screen again in it, with the settings open again.
    void OnLanguageButtonPressed();
    // Opens the confirmation; the progress goes only when it is accepted.
    void OnResetProgressButtonPressed();

    // How much labels grow at the stored text size.
    static float TextScale(const Platform::IPrefs& prefs);
    // The player asked for calmer motion: no shakes, glints or growing flashes.
    static bool ReducesMotion(const Platform::IPrefs& prefs);

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;

private:
    void ResetProgress();
    void UpdateParentButtons();
    void ShowTextSize();

    int currentSound = 0;
    int currentMusic = 0;
};

} // namespace Quillaby
