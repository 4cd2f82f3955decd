/*
 * Rearranges the colour tiles of a board without a chain, or recolours a few of them when no order
 * helps. OnUpdate folds the requests of a frame into one Shuffle, which locks the play's input and
 * rewrites the board data at once; only the pictures and the notice take time. A timed sequence
 * then calls Finish, which opens the input and raises the settled event. The board's entity and
 * object arrays and the tiles' position components describe the same cells, so MoveTiles and
 * Recolor have to write them together.
 */
#include "systems/ShuffleBoardSystem.h"

#include "core/ChainSearch.h"
#include "core/components/BoosterData.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "core/events/GravityFinishedEvent.h"
#include "core/events/ShuffleBoardData.h"
#include "platform/ecs/World.h"
#include "platform/gui/Label.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "platform/util/Random.h"
#include "platform/util/Translation.h"
#include "pools/PooledObject.h"
#include "pools/TilePools.h"
#include "systems/IGameScreen.h"
#include "systems/LevelCreationSystem.h"

#include <cassert>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Ecs::Entity;

void ShuffleBoardSystem::OnCreate()
{
    query = GetEntityQuery<ShuffleBoardData>();
}

void ShuffleBoardSystem::Initialize()
{
    tilePools = scene.FindObjectOfType<TilePools>();
    GameObject* canvas = scene.Find(NoticePath);
    // Without the canvas the reference stays empty and ShowNotice does nothing, so a shuffle still
    // runs in a scene that has no notice.
    notice = canvas ? canvas->Ref() : Platform::ObjectRef();
    ShowNotice(false);
}

std::vector<std::int32_t> ShuffleBoardSystem::Colors() const
{
    const auto& board = World().GetSystem<LevelCreationSystem>();
    // Each cell starts as NoColor and keeps it when it has no object or its entity has no
    // TileData; this is how the chain search tells colour tiles from the rest.
    std::vector<std::int32_t> colors(board.TileEntities.size(), ChainSearch::NoColor);
    for (std::size_t i = 0; i < colors.size(); ++i)
    {
        const Entity entity = board.TileEntities[i];
        if (board.TileGos[i] && World().HasComponent<TileData>(entity))
            colors[i] = std::int32_t(World().GetComponent<TileData>(entity).Type);
    }
    return colors;
}

bool ShuffleBoardSystem::IsBoardDead() const
{
    const auto& board = World().GetSystem<LevelCreationSystem>();
    // A board with no width yet counts as not dead, and the search is not run on it.
    return board.Width > 0 && !ChainSearch::HasChain(Colors(), board.Width, board.Height);
}

void ShuffleBoardSystem::OnUpdate()
{
    bool asked = false;
    query.ForEach(
        [&](Entity entity)
        {
            PostUpdateCommands().DestroyEntity(entity);
            asked = true;
        });
    // Three requests in one frame still give one shuffle and so one lock, which matches the single
    // unlock in Finish.
    if (asked)
        Shuffle();
}

void ShuffleBoardSystem::Shuffle()
{
    World().GetSystem<LevelCreationSystem>().GetPlay().LockInput();
    ++shuffleCount;
    // When MoveTiles returns false it has not changed the board, so Recolor starts from the same
    // cells.
    if (!MoveTiles())
        Recolor();
    ShowNotice(true);
    GameObject* owner = scene.Find(IGameScreen::ObjectName);
    assert(owner && "the game scene has no GameScreen object");
    scene.GetServices()
        .Get<Platform::Tweener>()
        .CreateSequence(*owner)
        .AppendInterval(ShuffleSeconds)
        .AppendCallback([this] { Finish(); });
}

// The shuffle's timer is the only tween of the game screen's object.
void ShuffleBoardSystem::OnGameRestarted()
{
    // Killing the timer also drops its Finish callback, which would otherwise unlock the input and
    // report a settled board in the middle of the new play.
    if (GameObject* owner = scene.Find(IGameScreen::ObjectName))
        scene.GetServices().Get<Platform::Tweener>().Kill(*owner);
    ShowNotice(false);
}

// Each colour tile glides to the cell the shuffle gives it.
bool ShuffleBoardSystem::MoveTiles()
{
    auto& board = World().GetSystem<LevelCreationSystem>();
    auto& random = scene.GetServices().Get<Platform::Random>();
    const ChainSearch::Shuffle shuffle =
        ChainSearch::ShuffleIntoChain(Colors(), board.Width, board.Height, random, MostShuffles);
    if (shuffle.Cells.empty())
        return false;
    // Copies, because the loop overwrites cells that later steps still read. With Cells {0, 1} and
    // Sources {1, 0}, the first step puts tile 1 into cell 0, and the second needs tile 0, which
    // by then only the copy holds.
    const std::vector<Entity> entities = board.TileEntities;
    const std::vector<GameObject*> objects = board.TileGos;
    auto& tweener = scene.GetServices().Get<Platform::Tweener>();
    for (std::size_t k = 0; k < shuffle.Cells.size(); ++k)
    {
        const auto to = std::size_t(shuffle.Cells[k]);
        const auto from = std::size_t(shuffle.Sources[k]);
        board.TileEntities[to] = entities[from];
        board.TileGos[to] = objects[from];
        const Platform::Vector3 p = board.TilePositions[to];
        // The index runs along the rows: on a board 7 wide, cell 17 is column 3, row 2. Both
        // position components take the new cell at once, while the picture is still on its way.
        World().SetComponent(entities[from],
                             TilePosition{int(to) % board.Width, int(to) / board.Width});
        World().SetComponent(entities[from], WorldPosition{p.X, p.Y, p.Z});
        if (to != from)
            tweener.Move(*objects[from], p, ShuffleSeconds);
    }
    return true;
}

// Three connected colour cells take one colour drawn from the level's.
void ShuffleBoardSystem::Recolor()
{
    auto& board = World().GetSystem<LevelCreationSystem>();
    auto& random = scene.GetServices().Get<Platform::Random>();
    const auto cells = ChainSearch::DrawChainCells(Colors(), board.Width, board.Height, random);
    // The board stays as it is when no cells are drawn or there are no pools; Shuffle goes on to
    // the notice and Finish in either case.
    if (cells.empty() || !tilePools)
        return;
    ColorTileType color{};
    for (std::size_t k = 0; k < cells.size(); ++k)
    {
        const auto cell = std::size_t(cells[k]);
        if (auto* pooled = board.TileGos[cell]->GetComponent<PooledObject>())
            pooled->ReturnToPool();
        // The first tile is random and sets the colour read below; the later ones ask the pool for
        // that colour, so the order of the loop matters.
        GameObject& tile =
            k == 0 ? tilePools->GetRandomColorTile() : tilePools->GetColorTile(color);
        const Entity entity = tile.GetComponent<Platform::EntityLink>()->GetEntity();
        if (k == 0)
            color = World().GetComponent<TileData>(entity).Type;
        const Platform::Vector3 p = board.TilePositions[cell];
        World().SetComponent(entity,
                             TilePosition{int(cell) % board.Width, int(cell) / board.Width});
        World().AddComponent(entity, WorldPosition{p.X, p.Y, p.Z});
        // The new tile is put straight on its cell, without the glide MoveTiles gives.
        tile.GetTransform().SetPosition(p);
        board.TileEntities[cell] = entity;
        board.TileGos[cell] = &tile;
    }
}

void ShuffleBoardSystem::ShowNotice(bool shown)
{
    GameObject* canvas = notice.Get();
    if (!canvas)
        return;
    // The text is set before the canvas is switched on, so the notice does not appear with an old
    // one.
    if (auto* label = canvas->GetComponentInChildren<Platform::Gui::Label>(true))
        label->SetText(Platform::Tr(NoticeText));
    canvas->SetActive(shown);
}

void ShuffleBoardSystem::Finish()
{
    ShowNotice(false);
    World().GetSystem<LevelCreationSystem>().GetPlay().UnlockInput();
    // Raised last, so whatever reacts to the settled board finds the notice hidden and this
    // shuffle's lock released.
    World().CreateEntity(GravityFinishedEvent{});
}

} // namespace Quillaby
