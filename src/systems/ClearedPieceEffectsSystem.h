#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

#include <cstdint>
#include <vector>

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class ParticlePools;
struct BlockerDestroyedEvent;
struct CellsClearedEvent;
struct CollectibleCollectedEvent;
struct SlotDestroyedEvent;
struct TileDestroyedEvent;

// Shows the board's records of cleared pieces: each piece's particle burst
// where it stood, the sounds of its slot or blocker, and each clear's closing
// sound, all in the order the board raised them across record types. It runs
// twice a frame (the two rows below), so each clear shows in its own frame
// before anything else sounds: after the rules that clear in the simulation,
// and after the player's chain at the end of the presentation.
class ClearedPieceEffectsSystem : public Platform::Ecs::SystemBase
{
public:
    // The scene whose ParticlePools the bursts come from.
    explicit ClearedPieceEffectsSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using Show = void (*)(ClearedPieceEffectsSystem&, Platform::Ecs::Entity);
    struct Waiting
    {
        std::uint32_t Order;
        Platform::Ecs::Entity Entity;
        Show ShowIt;
    };

    template <class Event> void Gather(const Platform::Ecs::EntityQuery& query);
    template <class Event>
    static void ShowRecord(ClearedPieceEffectsSystem& self, Platform::Ecs::Entity entity);
    void Present(const TileDestroyedEvent& event);
    void Present(const SlotDestroyedEvent& event);
    void Present(const BlockerDestroyedEvent& event);
    void Present(const CollectibleCollectedEvent& event);
    void Present(const CellsClearedEvent& event);

    Platform::Scene& scene;
    ParticlePools* particlePools = nullptr;
    Platform::Ecs::EntityQuery tiles, slots, blockers, collectibles, clears;
    std::vector<Waiting> waiting;
};

// After the boosters' and powerups' rules, before the score and goals sound.
class ClearedPieceEffectsAfterRules final : public ClearedPieceEffectsSystem
{
public:
    using ClearedPieceEffectsSystem::ClearedPieceEffectsSystem;
};

// After the player's chain, last of all systems.
class ClearedPieceEffectsAfterInput final : public ClearedPieceEffectsSystem
{
public:
    using ClearedPieceEffectsSystem::ClearedPieceEffectsSystem;
};

} // namespace Quillaby
