#pragma once

#include "platform/scene/Prefab.h"
#include "ui/BaseScreen.h"

#include <optional>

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
    static constexpr const char* PurchaseManagerName = "PurchaseManager";

    // The store purchase handler, made on the first frame when the scene has
    // no object of that name; it keeps itself across scenes. Unset: none.
    std::optional<Platform::Prefab> purchaseManagerPrefab;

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
