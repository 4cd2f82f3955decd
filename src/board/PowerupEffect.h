#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector3.h"

#include <span>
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

class BlastEffect;

// The look of the powerups that strike: the crusher's hammer swinging onto its
// cell, the bomb's fuse burning down before its blast, the colour bomb's
// sparks reaching its tiles one after another. The board has already changed
// when one starts (the rules never wait for it): a struck tile's picture is
// held on its cell until the effect reaches it. With calmer motion asked for,
// only the strikes show, at once. One object of the game scene;
// its pictures are its children, made once.
class PowerupEffect : public Platform::Behaviour
{
public:
    // Set in the scene before it is complete.
    const Platform::Render::Sprite* HammerSprite = nullptr;
    const Platform::Render::Sprite* BombSprite = nullptr;
    const Platform::Render::Sprite* SparkSprite = nullptr;
    BlastEffect* Blast = nullptr;
    int SortingOrder = 0;

    static constexpr float SwingSeconds = 0.22f;
    static constexpr float FuseSeconds = 0.4f;
    // The colour bomb's sparks leave one after another, all gone within SweepSeconds.
    static constexpr float SweepStepSeconds = 0.05f;
    static constexpr float SweepSeconds = 0.6f;
    static constexpr float SparkFlightSeconds = 0.16f;
    static constexpr float PopSeconds = 0.12f;
    // Room for a colour bomb on a large board; tiles beyond it go at once.
    static constexpr int HeldCount = 64;

    // Each takes the objects struck (null entries skipped) before they leave
    // the board, and holds their pictures until the effect reaches them.
    // The hammer swings onto `at`; on impact a flash and a short cross.
    void PlayHammer(const Platform::GameObject* struck, Platform::Vector3 at, float cellSize);
    // A bomb on `at` whose fuse burns down; then a flash and a sweep three
    // cells wide over the three rows.
    void PlayFuse(std::span<Platform::GameObject* const> struck, Platform::Vector3 at,
                  float cellSize);
    // A flash on `from` and a spark to each struck tile, nearest first, the
    // n-th arriving SweepArrival(n, count) seconds from now.
    void PlaySweep(std::span<Platform::GameObject* const> struck, Platform::Vector3 from,
                   float cellSize);
    static float SweepArrival(int index, int count);

    // Puts every picture away at once: the board they showed is gone.
    void Clear();

    // Pictures now showing; for tests and tools.
    int ActiveCount() const;

protected:
    void Awake() override;

private:
    Platform::Render::SpriteRenderer* Make(const Platform::Render::Sprite* sprite,
                                           const char* name);
    Platform::Render::SpriteRenderer* NextHeld();
    Platform::Render::SpriteRenderer* NextSpark();
    // Shows `renderer` at `at`, its sprite `cells` cells wide.
    void Place(Platform::Render::SpriteRenderer& renderer, Platform::Vector3 at, float cellSize,
               float cells);
    void Spark(Platform::Vector3 from, Platform::Vector3 to, float cellSize, float arrival);
    void Hide(Platform::Render::SpriteRenderer& renderer, float after, float fade);
    // Keeps the picture of `tile` on its cell for `seconds`, then pops it away.
    void Hold(const Platform::GameObject& tile, float seconds);
    void Strike(Platform::Vector3 at, float cellSize);
    void Explode(Platform::Vector3 at, float cellSize);
    bool Calm() const;

    Platform::Render::SpriteRenderer* hammer = nullptr;
    Platform::Render::SpriteRenderer* bomb = nullptr;
    Platform::Render::SpriteRenderer* fuseSpark = nullptr;
    std::vector<Platform::Render::SpriteRenderer*> held;
    std::vector<Platform::Render::SpriteRenderer*> sparks;
    int nextHeld = 0;
    int nextSpark = 0;
    std::vector<Platform::GameObject*> order;
};

} // namespace Quillaby
