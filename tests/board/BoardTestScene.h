/*
 * Builds a small board from rows of text tokens so that tests can destroy pieces and see what
 * follows. The constructor makes the pools, starts the effects system, parses the tokens and then
 * places each piece, filling parallel arrays that share one row-by-row index. A test then calls
 * DestroyTiles, reads the raised records with Events, and calls Show to turn them into effects,
 * which Playing finds in the pools.
 */
#pragma once

#include "board/Board.h"
#include "board/Collectible.h"
#include "board/Grass.h"
#include "board/Ice.h"
#include "board/Jelly.h"
#include "board/Stone.h"
#include "board/Tile.h"
#include "board/TileUtils.h"
#include "board/Wood.h"
#include "core/CellToken.h"
#include "core/components/BlockerData.h"
#include "core/components/CollectibleData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/scene/ComponentProxy.h"
#include "platform/scene/EntityLink.h"
#include "pools/ParticlePools.h"
#include "sound/SoundTestScene.h"
#include "systems/ClearedPieceEffectsSystem.h"

#include <cassert>
#include <sstream>
#include <string>
#include <vector>

namespace Quillaby
{

// A hand-built board in the level's cell tokens ("c0 stone ./jelly", row 0
// first) over real pools, particle pools and sounds, with the board arrays
// TileUtils works on and the system that shows its records (Show). Cell
// (x, y) stands at world (x, -y).
class BoardTestScene : public SoundTestScene
{
public:
    explicit BoardTestScene(const std::vector<std::string>& rows)
        : SoundTestScene({"TileMatch", "Booster", "Ice", "Jelly", "Stone", "Wood", "Collectable"})
    {
        // Pools come before the board, because Place takes its objects out of them.
        MakePools();
        Effects = &World().CreateSystem<ClearedPieceEffectsAfterInput>(
            Platform::Ecs::SystemGroup::Presentation, Scene());
        Effects->Enabled = true;
        Effects->Initialize();
        Engine.StepFrames(1);
        Arrays.Height = int(rows.size());
        for (int y = 0; y < Arrays.Height; ++y)
        {
            std::istringstream tokens(rows[std::size_t(y)]);
            std::string token;
            int x = 0;
            while (tokens >> token)
            {
                // Cells grows row by row, so cell (x, y) lands at y * width + x, the index that
                // the board arrays use too.
                Cells.push_back(CellAt(token));
                ++x;
            }
            // The last row's count stands for the whole board, so the rows must have equally many
            // tokens.
            Arrays.Width = x;
        }
        // Placing waits for a second pass because Place needs the final width to turn an index
        // back into a column and a row.
        for (int i = 0; i < Arrays.Width * Arrays.Height; ++i)
            Place(i, Cells[std::size_t(i)].Tile);
    }

    Platform::Ecs::World& World() { return Engine.GetWorld(); }
    int Index(int x, int y) const { return Arrays.Index(x, y); }

    // Takes row-by-row indices, as Index gives them. Effects for the destroyed pieces are not
    // started here but by a later Show.
    void DestroyTiles(const std::vector<int>& indices, ClearCause cause = ClearCause::Chain)
    {
        TileUtils::DestroyTiles(indices, Arrays, World(), cause);
    }

    // Shows the records raised so far, as the frame's last system does.
    void Show() { Effects->Update(); }

    template <class Event> std::vector<Event> Events()
    {
        // Copies the records and leaves their entities in the world, so a test can look at them
        // before Show without taking them away from the effects system.
        std::vector<Event> found;
        World().Query<Event>().template ForEach<Event>(
            [&found](Platform::Ecs::Entity, const Event& event) { found.push_back(event); });
        return found;
    }

    // World positions of the effects now playing from `pool`.
    static std::vector<Platform::Vector3> Playing(const ObjectPool& pool)
    {
        std::vector<Platform::Vector3> positions;
        const Platform::GameObject& root = pool.GetGameObject();
        for (int i = 0; i < root.ChildCount(); ++i)
        {
            // The pool keeps its objects as children; an inactive one is idle and is passed over.
            if (root.Child(i).ActiveSelf())
                positions.push_back(root.Child(i).GetTransform().Position());
        }
        return positions;
    }

    // The parsed tokens, at the same index as the arrays. Only the tile part is placed on the
    // board; a booster named in a token is found here alone.
    std::vector<GridCell> Cells;
    Board Arrays;
    ParticlePools* Particles = nullptr;
    ClearedPieceEffectsSystem* Effects = nullptr;
    // One pool for each kind of piece, so a test can tell from the pool which piece an effect was
    // for. SlotFx starts with a null entry to keep its indices in step with the slot types.
    std::vector<ObjectPool*> ColorFx, SlotFx, BlockerFx, CollectibleFx;

private:
    static GridCell CellAt(const std::string& token)
    {
        // The token must be one that CellToken knows; in a build with asserts, a typo in a test's
        // rows stops here.
        const auto cell = CellToken::Parse(token);
        assert(cell && "a test board with an unknown token");
        return *cell;
    }

    template <class Data, class Kind>
    static Platform::Prefab TileTemplate(std::string name, Data data)
    {
        // The lambda keeps its own copy of the data, since it builds objects after this function
        // has returned.
        return {std::move(name), [data](Platform::GameObject& root)
                {
                    // Place reads the tile's entity from this link, so every tile template needs
                    // it.
                    root.AddComponent<Platform::EntityLink>();
                    root.AddComponent<Platform::ComponentProxy<Data>>(data);
                    root.AddComponent<Platform::ComponentProxy<TilePosition>>();
                    root.AddComponent<Kind>();
                }};
    }

    std::vector<ObjectPool*> FxPools(const std::string& name, int count)
    {
        std::vector<ObjectPool*> pools;
        for (int i = 0; i < count; ++i)
            pools.push_back(&MakePool(Plain(name + std::to_string(i))));
        return pools;
    }

    void MakePools()
    {
        // The pool's position in the list equals the colour's enum value, which is how TakeTile
        // finds it. The blockers and collectibles below follow the same rule, so a changed order
        // would hand out the wrong piece.
        for (int c = 0; c < 6; ++c)
            colorPools.push_back(&MakePool(
                TileTemplate<TileData, Tile>("Color" + std::to_string(c), {ColorTileType(c)})));
        blockerPools = {&MakePool(TileTemplate<BlockerData, Grass>("Grass", {BlockerType::Grass})),
                        &MakePool(TileTemplate<BlockerData, Stone>("Stone", {BlockerType::Stone})),
                        &MakePool(TileTemplate<BlockerData, Wood>("Wood", {BlockerType::Wood}))};
        for (int k = 0; k < 3; ++k)
            collectiblePools.push_back(&MakePool(TileTemplate<CollectibleData, Collectible>(
                "Collectible" + std::to_string(k), {CollectibleType(k)})));
        // Entry 0 is null and is never asked for: Place skips normal slots before it indexes this
        // list.
        slotPools = {
            nullptr,
            &MakePool({"Ice", [](Platform::GameObject& root) { root.AddComponent<Ice>(); }}),
            &MakePool({"Jelly", [](Platform::GameObject& root) { root.AddComponent<Jelly>(); }})};
        ColorFx = FxPools("ColorFx", 6);
        SlotFx = {nullptr, &MakePool(Plain("IceFx")), &MakePool(Plain("JellyFx"))};
        BlockerFx = FxPools("BlockerFx", 3);
        CollectibleFx = FxPools("CollectibleFx", 3);
        Particles = &Scene().CreateObject("ParticlePools").AddComponent<ParticlePools>();
        Particles->SetColorTilePools(ColorFx);
        Particles->SetSlotPools(SlotFx);
        Particles->SetBlockerPools(BlockerFx);
        Particles->SetCollectiblePools(CollectibleFx);
    }

    Platform::GameObject* TakeTile(const LevelTileData& tile)
    {
        // Holes, empty cells and random colours end in the default case and get no object. A test
        // that needs a piece has to name its colour.
        switch (tile.TileType)
        {
        case TileType::Color:
            return &colorPools[std::size_t(tile.ColorTileType)]->GetObject();
        case TileType::Blocker:
            return &blockerPools[std::size_t(tile.BlockerType)]->GetObject();
        case TileType::Collectible:
            return &collectiblePools[std::size_t(tile.CollectibleType)]->GetObject();
        default:
            return nullptr;
        }
    }

    // Appends one entry to each of the board's arrays, null or default where the cell has nothing,
    // so calls must go from index 0 upward without gaps. On a board 3 wide, index 4 is column 1,
    // row 1, at world (1, -1).
    void Place(int i, const LevelTileData& tile)
    {
        const int x = i % Arrays.Width;
        const int y = i / Arrays.Width;
        Arrays.TilePositions.push_back({float(x), float(-y), 0.0f});
        Platform::GameObject* object = TakeTile(tile);
        Platform::Ecs::Entity entity;
        if (object)
        {
            object->GetTransform().SetPosition(Arrays.TilePositions.back());
            entity = object->GetComponent<Platform::EntityLink>()->GetEntity();
            // The template gives the tile a default position; the real one is known only now.
            World().SetComponent(entity, TilePosition{x, y});
        }
        else if (tile.TileType == TileType::Hole)
        {
            // A hole has an entity but no object, which tells it apart from an empty cell, whose
            // entity stays default.
            entity = World().CreateEntity(HoleSlotData{});
        }
        Arrays.TileEntities.push_back(entity);
        Arrays.TileGos.push_back(object);
        Platform::GameObject* slot = nullptr;
        // The slot is independent of the tile, so "./jelly" gives a slot with no piece on it.
        if (tile.SlotType != SlotType::Normal)
        {
            slot = &slotPools[std::size_t(tile.SlotType)]->GetObject();
            slot->GetTransform().SetPosition(Arrays.TilePositions.back());
        }
        Arrays.Slots.push_back(slot);
    }

    std::vector<ObjectPool*> colorPools, blockerPools, collectiblePools, slotPools;
};

} // namespace Quillaby
