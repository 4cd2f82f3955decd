#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector3.h"

#include <vector>

namespace Quillaby::Platform
{
class GameObject;
namespace Render
{
class SpriteRenderer;
struct Sprite;
} // namespace Render
} // namespace Quillaby::Platform

namespace Quillaby
{

// The look of boosters: a pop of the decoration when a booster appears, and on
// detonation a flash on its cell and a bright sweep along each cleared line
// that widens and fades within the wait before gravity. One object of the
// game scene; its sweep and flash objects are its children, made once.
class BlastEffect : public Platform::Behaviour
{
public:
    // Set in the scene before it is complete.
    const Platform::Render::Sprite* SweepSprite = nullptr;
    const Platform::Render::Sprite* FlashSprite = nullptr;
    int SortingOrder = 0;

    // Enough for a star and the first lines of the next blast.
    static constexpr int SweepCount = 8;
    static constexpr int FlashCount = 2;
    static constexpr float SweepSeconds = 0.45f;
    static constexpr float FlashSeconds = 0.35f;
    static constexpr float PopSeconds = 0.35f;

    // `tile` carries a Tile whose booster decoration has just been shown.
    void PlayCreation(Platform::GameObject& tile);
    void PlayFlash(Platform::Vector3 position);
    // A sweep over the cells from the centre `from` to the centre `to`, one
    // `cellSize` thick and reaching half a cell beyond both ends.
    void PlayLine(Platform::Vector3 from, Platform::Vector3 to, float cellSize);

    // Sweeps and flashes now showing; for tests and tools.
    int ActiveCount() const;
    // The player asked for calmer motion: no pops, no growing flashes.
    bool Calm() const;

protected:
    void Awake() override;

private:
    void MakeChildren(std::vector<Platform::Render::SpriteRenderer*>& out, int count,
                      const Platform::Render::Sprite* sprite, const char* name);
    static Platform::Render::SpriteRenderer*
    Next(const std::vector<Platform::Render::SpriteRenderer*>& renderers, int& next);
    void FadeOut(Platform::Render::SpriteRenderer& renderer, float seconds);

    std::vector<Platform::Render::SpriteRenderer*> sweeps;
    std::vector<Platform::Render::SpriteRenderer*> flashes;
    int nextSweep = 0;
    int nextFlash = 0;
};

} // namespace Quillaby
