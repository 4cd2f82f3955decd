/*
 * Plays particles and sounds for destroyed pieces and cleared cells. Each update gathers the
 * unshown records of five event types into one list, sorts it by the records' Order and presents
 * them one by one. An event entity lives until it is both shown here and marked as counted,
 * whichever comes first, so showing a record does not take it from the goals.
 */
#include "systems/ClearedPieceEffectsSystem.h"

#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CellsClearedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pools/ParticlePools.h"
#include "sound/SoundPlayer.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;

namespace
{

// What a broken slot or blocker sounds; empty where it breaks silently.
std::string_view SoundOf(SlotType type)
{
    if (type == SlotType::Jelly)
        return "Jelly";
    return type == SlotType::Ice ? "Ice" : "";
}

std::string_view SoundOf(BlockerType type)
{
    if (type == BlockerType::Wood)
        return "Wood";
    return type == BlockerType::Stone ? "Stone" : "";
}

// Effect and sound are independent: a null effect still lets the sound play.
void PlaceEffect(GameObject* effect, Vector3 position, std::string_view sound = {})
{
    if (effect)
        effect->GetTransform().SetPosition(position);
    if (!sound.empty())
        SoundPlayer::PlaySoundFx(sound);
}

} // namespace

void ClearedPieceEffectsSystem::OnCreate()
{
    Enabled = false;
    tiles = GetEntityQuery<TileDestroyedEvent>();
    slots = GetEntityQuery<SlotDestroyedEvent>();
    blockers = GetEntityQuery<BlockerDestroyedEvent>();
    collectibles = GetEntityQuery<CollectibleCollectedEvent>();
    clears = GetEntityQuery<CellsClearedEvent>();
}

// Must run before the first record is shown, since the Present overloads use the pools without a
// check.
void ClearedPieceEffectsSystem::Initialize()
{
    particlePools = scene.FindObjectOfType<ParticlePools>();
    assert(particlePools && "the game scene has a ParticlePools object");
}

void ClearedPieceEffectsSystem::OnUpdate()
{
    waiting.clear();
    Gather<TileDestroyedEvent>(tiles);
    Gather<SlotDestroyedEvent>(slots);
    Gather<BlockerDestroyedEvent>(blockers);
    Gather<CollectibleCollectedEvent>(collectibles);
    Gather<CellsClearedEvent>(clears);
    // Gathering goes type by type, so the sort restores the order across types: a slot with Order
    // 3 is shown before a tile with Order 4, though tiles are gathered first.
    std::sort(waiting.begin(), waiting.end(),
              [](const Waiting& a, const Waiting& b) { return a.Order < b.Order; });
    for (const Waiting& record : waiting)
        record.ShowIt(*this, record.Entity);
}

// Records shown in an earlier frame only wait for the goals to count them.
template <class Event>
void ClearedPieceEffectsSystem::Gather(const Platform::Ecs::EntityQuery& query)
{
    query.ForEach<Event>(
        [this](Entity entity, const Event& event)
        {
            // The list mixes event types, so each entry carries the ShowRecord made for its own
            // type, which later finds the component again.
            if (!event.Record.Shown)
                waiting.push_back({event.Record.Order, entity, &ShowRecord<Event>});
            else if (event.Record.Counted)
                PostUpdateCommands().DestroyEntity(entity);
        });
}

// Static, with the system passed in, so that its address fits the plain function pointer kept in
// Waiting.
template <class Event>
void ClearedPieceEffectsSystem::ShowRecord(ClearedPieceEffectsSystem& self, Entity entity)
{
    // Taken by reference: Shown has to be set in the component itself, or the record would be
    // presented again in each update.
    Event& event = self.World().GetComponent<Event>(entity);
    self.Present(event);
    event.Record.Shown = true;
    // If the goals were quicker, nothing needs the record any more; otherwise Gather removes it in
    // a later update.
    if (event.Record.Counted)
        self.PostUpdateCommands().DestroyEntity(entity);
}

void ClearedPieceEffectsSystem::Present(const TileDestroyedEvent& event)
{
    // No sound per tile; the CellsClearedEvent gives one for the whole clear.
    PlaceEffect(particlePools->GetColorTileParticles(event.Type), event.Position);
}

void ClearedPieceEffectsSystem::Present(const SlotDestroyedEvent& event)
{
    PlaceEffect(particlePools->GetSlotParticles(event.Type), event.Position, SoundOf(event.Type));
}

void ClearedPieceEffectsSystem::Present(const BlockerDestroyedEvent& event)
{
    PlaceEffect(particlePools->GetBlockerParticles(event.Type), event.Position,
                SoundOf(event.Type));
}

void ClearedPieceEffectsSystem::Present(const CollectibleCollectedEvent& event)
{
    PlaceEffect(particlePools->GetCollectibleParticles(event.Type), event.Position);
}

void ClearedPieceEffectsSystem::Present(const CellsClearedEvent& event)
{
    // The cause picks the sounds: a Landing plays Collectable alone, a Powerup TileMatch alone,
    // and a Blast both TileMatch and Booster.
    if (event.Record.Cause == ClearCause::Landing)
    {
        SoundPlayer::PlaySoundFx("Collectable");
        return;
    }
    SoundPlayer::PlaySoundFx("TileMatch");
    if (event.Record.Cause == ClearCause::Blast)
        SoundPlayer::PlaySoundFx("Booster");
}

} // namespace Quillaby
