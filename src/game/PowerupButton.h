#pragma once

#include "core/PowerupType.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform
{
class GameObject;
namespace Gui
{
class Image;
class Label;
} // namespace Gui
namespace Render
{
struct Sprite;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class GameScreen;

// One button of the powerup bar: the powerup's picture and how many the
// player owns. A press spends one and hands the powerup to its system; with
// none owned it asks for the purchase popup. A powerup the level does not
// offer shows the locked picture and has no pressable part.
class PowerupButton : public Platform::Behaviour
{
public:
    PowerupType Type = PowerupType::Crusher;
    // Set in the scene.
    const Platform::Render::Sprite* LockedSprite = nullptr;
    const Platform::Render::Sprite* MoreSprite = nullptr;
    const Platform::Render::Sprite* AmountSprite = nullptr;
    Platform::Gui::Image* PowerupImage = nullptr;
    Platform::GameObject* Button = nullptr;
    Platform::Gui::Image* ButtonImage = nullptr;
    Platform::Gui::Label* AmountText = nullptr;

    void Initialize(GameScreen& screen, const Platform::Render::Sprite* boosterSprite, int amount,
                    bool available);
    // Does nothing, and spends nothing, unless the board may take a powerup now.
    void OnButtonPressed();
    void UpdateAmount(int newAmount);
    // Raises the type's event at once; its system takes it in its next update.
    void ResolvePowerup(PowerupType type);

    bool IsAvailable() const { return isAvailable; }
    // The owned count of the store.
    int Owned() const;

private:
    void ShowAmount(int amount);

    GameScreen* gameScreen = nullptr;
    bool isAvailable = false;
};

} // namespace Quillaby
