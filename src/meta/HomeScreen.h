#pragma once

#include "ui/BaseScreen.h"

namespace Quillaby
{

class SpriteSwapper;

// The first screen: the title, the way to the map, and the music and sound
// switches, whose pictures follow the stored switches, and the settings.
// The music comes with every scene's sound (when none plays yet).
class HomeScreen : public BaseScreen
{
public:
    static constexpr const char* ObjectName = "HomeScreen";
    // The SpriteSwappers of the music and sound buttons; set in the scene.
    SpriteSwapper* musicButton = nullptr;
    SpriteSwapper* soundButton = nullptr;

    void OnSettingsButtonPressed();
    void OnMusicButtonPressed();
    void OnSoundButtonPressed();
    void UpdateButtons();

protected:
    void Start() override;
};

} // namespace Quillaby
