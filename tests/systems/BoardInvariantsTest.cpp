// A long randomised play on several layouts, through the player's input path,
// checking after every settled move what must hold whenever the board rests.

#include "board/Tile.h"
#include "core/CellToken.h"
#include "core/EnumNames.h"
#include "core/FileUtils.h"
#include "core/PowerupType.h"
#include "core/ProgressKeys.h"
#include "core/components/BlockerData.h"
#include "core/components/BoosterData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/PendingBoosterData.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "game/GameScreen.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pools/AutoKillPooled.h"
#include "pools/ObjectPool.h"
#include "sound/SoundFx.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/GravitySystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/PowerupResolutionSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;

struct Layout
{
    const char* Name;
    // Grid rows; "?" is a colour tile of a random available colour ("?/ice"
    // keeps the slot, "?+h" the booster).
    std::vector<std::string> Rows;
    int Colors;
    int MaxChain;
    int Moves;
    // Restarts the level after this many moves, so a layout's collectibles
    // come back (0: only when no chain is left).
    int RestartEvery = 0;
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.Name;
}

std::vector<std::string> Plain(int width, int height)
{
    std::string row = "?";
    for (int x = 1; x < width; ++x)
        row += " ?";
    return std::vector<std::string>(std::size_t(height), row);
}

const Layout Layouts[] = {
    {"plain", Plain(7, 7), 4, 5, 150},
    {"holes and blockers",
     {"hole ? ? ? ? ? hole", "? ? grass ? stone ? ?", "? ? ? ? ? ? ?", "? wood ? hole ? wood ?",
      "? ? ? ? ? ? ?", "? stone ? ? ? grass ?", "hole ? ? ? ? ? hole"},
     4,
     5,
     150},
    {"ice, jelly and collectibles",
     {"cake ? ? donut ? ? cupcake", "?/ice ?/ice ? ? ? ?/jelly ?/jelly",
      "? ?/ice ? cake ? ?/jelly ?", "? ? ?/ice ?/ice ?/jelly ? ?", "? ? ? ? ? ? ?",
      "?/jelly ? ? ? ? ? ?/ice", "? ? hole ? hole ? ?"},
     4,
     5,
     150},
    {"long chains and boosters", Plain(8, 8), 2, 14, 150},
    {"collectibles and blasts",
     {"? cake ? cupcake ? donut ? cake", "cake ? donut ? cake ? cupcake ?", "?+h ? ? ? ?+v ? ? ?",
      "? ? ?+h ? ? ? ?+h ?", "? ? ? ? ? ? ? ?"},
     2,
     14,
     300,
     4},
};

// The level of a layout: "?" cells get colours from a fixed generator, the
// goal can never be met and the moves never run out.
LevelData LevelOf(const Layout& layout, std::mt19937& random)
{
    LevelSketch sketch = EndlessLevel({});
    for (const std::string& row : layout.Rows)
    {
        std::istringstream tokens(row);
        std::string line;
        for (std::string token; tokens >> token;)
        {
            if (token[0] == '?')
                token = "c" + std::to_string(random() % unsigned(layout.Colors)) + token.substr(1);
            line += (line.empty() ? "" : " ") + token;
        }
        sketch.Rows.push_back(line);
    }
    for (int c = 0; c < layout.Colors; ++c)
        sketch.Colors.push_back(c);
    sketch.Powerups = {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap,
                       PowerupType::ColorBomb};
    return PlayLevel(sketch);
}

// Plays random valid chains and checks the board at rest after each.
class RandomPlay
{
public:
    RandomPlay(GameFixture& game, std::uint32_t seed) : game(game), random(seed) {}

    // Boosters that went off so far.
    int Blasts = 0;
    // Powerups played so far.
    int Powerups = 0;

    void Start(const LevelData& level)
    {
        game.StartLevel(level);
        layoutRows.clear();
        for (const std::string& row : CellToken::FormatGrid(level))
            layoutRows += row + "\n";
        Rebuilt("after level creation");
    }

    // The level's first board again, as the game screen's restart makes it;
    // the popup the player restarted from goes with it.
    void Restart()
    {
        game.CloseAllPopups();
        game.Screen().RestartGame();
        Rebuilt("after a restart");
    }

    // False when the board holds no chain of three.
    bool PlayOneMove(int maxChain)
    {
        std::vector<BoardCell> chain = FindChain(maxChain);
        if (chain.size() < 3)
            return false;
        chainBoosters.clear();
        for (const BoardCell cell : chain)
        {
            const Entity entity = EntityAt(cell);
            if (game.World().HasComponent<BoosterData>(entity))
                chainBoosters.insert(entity);
        }
        // Now and then step back onto the chain's last tile and forward again.
        if (chain.size() > 3 && random() % 5 == 0)
        {
            const BoardCell last = chain.back();
            chain.push_back(chain[chain.size() - 2]);
            chain.push_back(last);
        }
        game.ClearSounds();
        Release(chain);
        EXPECT_TRUE(game.Settle(60.0f)) << "the board does not come to rest";
        const auto sounds = game.SoundNames();
        Blasts += int(std::count(sounds.begin(), sounds.end(), "Booster"));
        return true;
    }

    // Buys nothing: stocks one of a random powerup, presses its button on the
    // bar and plays it on random tiles. False when the board has too few tiles.
    bool PlayOnePowerup()
    {
        const std::vector<BoardCell> tiles = TileCells();
        if (tiles.size() < 2)
            return false;
        const auto type = PowerupType(random() % 4);
        const int moves = game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves();
        chainBoosters.clear();
        game.Prefs().SetInt(ProgressKeys::NumBoosters(int(type)), 1);
        EXPECT_TRUE(game.PressPowerup(type));
        EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumBoosters(int(type))), 0)
            << "a press on a board at rest spends the powerup";
        const BoardCell a = tiles[random() % tiles.size()];
        BoardCell b = tiles[random() % tiles.size()];
        if (b == a)
            b = tiles[(std::size_t(std::find(tiles.begin(), tiles.end(), a) - tiles.begin()) + 1) %
                      tiles.size()];
        lastChain = fmt::format("{} on {},{} {},{}", EnumNames<PowerupType>::Members[int(type)],
                                a.X, a.Y, b.X, b.Y);
        if (type == PowerupType::Swap)
            game.DragAcross({a, b, b});
        else
            game.TapAt(game.CellScreenPosition(a));
        EXPECT_TRUE(game.Settle(60.0f)) << "the board does not come to rest after " << lastChain;
        EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), moves)
            << lastChain << " spent a move";
        ++Powerups;
        return true;
    }

    // The cells holding colour tiles, in board order.
    std::vector<BoardCell> TileCells()
    {
        std::vector<BoardCell> cells;
        for (int y = 0; y < game.Board().Height; ++y)
            for (int x = 0; x < game.Board().Width; ++x)
                if (TileAt({x, y}))
                    cells.push_back({x, y});
        return cells;
    }

    // Drags `chain` and returns with the release, its cascade still to run.
    void Release(const std::vector<BoardCell>& chain)
    {
        lastChain.clear();
        for (const BoardCell cell : chain)
            lastChain += std::to_string(cell.X) + "," + std::to_string(cell.Y) + " ";
        game.DragAcross(chain);
    }

    void CheckAtRest(const std::string& when)
    {
        SCOPED_TRACE(when + ", after the chain " + lastChain + " on\n" + layoutRows);
        CheckBoardArrays();
        CheckNoUnfilledCells();
        CheckPools();
        CheckArmedBoosters();
        EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
        EXPECT_TRUE(PowerupResolutionSystem::MayStartPowerup(game.World(), game.Scene()))
            << "the powerup bar stays closed on a board at rest";
    }

private:
    // Takes down what a new board fixes for the rest of the level.
    void Rebuilt(const std::string& when)
    {
        ASSERT_TRUE(game.Settle()) << "the new board does not settle";
        lastChain.clear();
        const LevelCreationSystem& board = game.Board();
        positions = board.TilePositions;
        holes.clear();
        for (std::size_t i = 0; i < board.TileEntities.size(); ++i)
            if (game.World().HasComponent<HoleSlotData>(board.TileEntities[i]))
                holes.emplace_back(i, board.TileEntities[i]);
        backgrounds = UnclaimedPoolObjects();
        chainBoosters.clear();
        CheckAtRest(when);
    }

    Entity EntityAt(BoardCell cell)
    {
        return game.Board().TileEntities[std::size_t(cell.ToIndex(game.Board().Width))];
    }

    const Tile* TileAt(BoardCell cell)
    {
        const GameObject* object =
            game.Board().TileGos[std::size_t(cell.ToIndex(game.Board().Width))];
        return object ? object->GetComponent<Tile>() : nullptr;
    }

    ColorTileType ColorAt(BoardCell cell)
    {
        return game.World().GetComponent<TileData>(EntityAt(cell)).Type;
    }

    // A random walk over same-coloured neighbouring tiles from random starts.
    std::vector<BoardCell> FindChain(int maxChain)
    {
        const LevelCreationSystem& board = game.Board();
        std::vector<BoardCell> best;
        for (int attempt = 0; attempt < 40 && best.size() < 3; ++attempt)
        {
            const BoardCell start = BoardCell::FromIndex(
                int(random() % unsigned(board.Width * board.Height)), board.Width);
            if (!TileAt(start))
                continue;
            const int length = 3 + int(random() % unsigned(maxChain - 2));
            std::vector<BoardCell> chain{start};
            while (int(chain.size()) < length)
            {
                std::vector<BoardCell> next;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const BoardCell cell{chain.back().X + dx, chain.back().Y + dy};
                        if (cell.X < 0 || cell.Y < 0 || cell.X >= board.Width ||
                            cell.Y >= board.Height || !TileAt(cell) ||
                            ColorAt(cell) != ColorAt(start) ||
                            std::find(chain.begin(), chain.end(), cell) != chain.end())
                            continue;
                        next.push_back(cell);
                    }
                if (next.empty())
                    break;
                chain.push_back(next[random() % next.size()]);
            }
            if (chain.size() > best.size())
                best = chain;
        }
        return best;
    }

    void CheckBoardArrays()
    {
        const LevelCreationSystem& board = game.Board();
        auto& world = game.World();
        EXPECT_TRUE(board.TilePositions == positions) << "the cell positions changed";
        for (const auto& [index, marker] : holes)
        {
            EXPECT_EQ(board.TileEntities[index], marker) << "hole " << index;
            EXPECT_TRUE(world.HasComponent<HoleSlotData>(marker)) << "hole " << index;
            EXPECT_EQ(board.TileGos[index], nullptr) << "a tile in hole " << index;
        }
        for (std::size_t i = 0; i < board.TileGos.size(); ++i)
        {
            if (IsHole(i))
                continue;
            const GameObject* object = board.TileGos[i];
            EXPECT_EQ(board.TileEntities[i].IsNull(), object == nullptr) << "cell " << i;
            if (!object)
                continue;
            const auto* link = object->GetComponent<Platform::EntityLink>();
            ASSERT_NE(link, nullptr) << "cell " << i;
            EXPECT_TRUE(object->ActiveSelf()) << "cell " << i;
            EXPECT_EQ(link->GetEntity(), board.TileEntities[i]) << "cell " << i;
            ASSERT_TRUE(world.HasComponent<TilePosition>(board.TileEntities[i])) << "cell " << i;
            const TilePosition position = world.GetComponent<TilePosition>(board.TileEntities[i]);
            EXPECT_EQ(position.X, int(i) % board.Width) << "cell " << i;
            EXPECT_EQ(position.Y, int(i) / board.Width) << "cell " << i;
            const Vector3 offset = object->GetTransform().Position() - board.TilePositions[i];
            EXPECT_LT(std::hypot(offset.X, offset.Y), 1e-3f)
                << "the object of cell " << i << " stands off its cell";
        }
    }

    // Gravity and the refill leave an empty cell only under a blocker.
    void CheckNoUnfilledCells()
    {
        const LevelCreationSystem& board = game.Board();
        for (int x = 0; x < board.Width; ++x)
        {
            for (int y = 0; y < board.Height; ++y)
            {
                const Entity cell = board.TileEntities[std::size_t(x + y * board.Width)];
                if (game.World().HasComponent<BlockerData>(cell))
                    break;
                EXPECT_FALSE(cell.IsNull()) << "cell " << x << "," << y << " never fills";
            }
        }
    }

    bool IsHole(std::size_t index) const
    {
        return std::any_of(holes.begin(), holes.end(),
                           [index](const auto& hole) { return hole.first == index; });
    }

    // Active pooled objects that are neither board objects, running effects
    // nor sound players: the background squares, fixed for the level.
    std::set<const GameObject*> UnclaimedPoolObjects()
    {
        const LevelCreationSystem& board = game.Board();
        std::set<const GameObject*> onBoard(board.TileGos.begin(), board.TileGos.end());
        onBoard.insert(board.Slots.begin(), board.Slots.end());
        std::set<const GameObject*> unclaimed;
        std::vector<ObjectPool*> pools;
        game.Scene().FindObjectsOfType(pools);
        for (const ObjectPool* pool : pools)
        {
            const GameObject& owner = pool->GetGameObject();
            for (int i = 0; i < owner.ChildCount(); ++i)
            {
                const GameObject& object = owner.Child(i);
                if (!object.ActiveSelf() || onBoard.count(&object) ||
                    object.GetComponent<SoundFx>())
                    continue;
                if (const auto* effect = object.GetComponent<AutoKillPooled>())
                    EXPECT_LE(effect->ActiveTime(), effect->Delay + 0.1f) << "a leaked effect";
                else
                    unclaimed.insert(&object);
            }
        }
        return unclaimed;
    }

    // Active pooled objects = board objects + backgrounds + running effects.
    void CheckPools()
    {
        EXPECT_EQ(UnclaimedPoolObjects(), backgrounds) << "an object left its pool's accounts";
        const LevelCreationSystem& board = game.Board();
        for (const auto* objects : {&board.TileGos, &board.Slots})
        {
            for (const GameObject* object : *objects)
            {
                if (!object)
                    continue;
                const GameObject* pool = object->Parent();
                EXPECT_TRUE(pool && pool->GetComponent<ObjectPool>()) << "a board object unpooled";
                EXPECT_TRUE(object->ActiveSelf()) << "a returned object still on the board";
            }
        }
    }

    // At rest the only booster still armed may be one of the last chain's,
    // promoted by the end of its fall and waiting for the next move.
    void CheckArmedBoosters()
    {
        std::vector<Entity> armed;
        game.World().Query<PendingBoosterData>().ForEach([&](Entity entity)
                                                         { armed.push_back(entity); });
        EXPECT_LE(armed.size(), 1u);
        for (const Entity entity : armed)
            EXPECT_TRUE(chainBoosters.count(entity)) << "a booster armed outside the last chain";
    }

    GameFixture& game;
    std::mt19937 random;
    std::vector<Vector3> positions;
    std::vector<std::pair<std::size_t, Entity>> holes;
    std::set<const GameObject*> backgrounds;
    std::unordered_set<Entity> chainBoosters;
    std::string lastChain;
    std::string layoutRows;
};

class BoardInvariants : public ::testing::TestWithParam<Layout>
{
};

TEST_P(BoardInvariants, HoldAfterEverySettledMoveOfALongRandomPlay)
{
    const Layout& layout = GetParam();
    std::mt19937 colors(20261223);
    GameFixture game;
    RandomPlay play(game, colors());
    const LevelData level = LevelOf(layout, colors);
    play.Start(level);
    int boostersSeen = 0;
    for (int move = 0; move < layout.Moves && !HasFailure(); ++move)
    {
        const bool restartDue =
            layout.RestartEvery > 0 && move > 0 && move % layout.RestartEvery == 0;
        const bool powerupDue = move % 4 == 3;
        if (restartDue || !(powerupDue ? play.PlayOnePowerup() : play.PlayOneMove(layout.MaxChain)))
            play.Restart();
        play.CheckAtRest("after move " + std::to_string(move));
        game.World().Query<BoosterData>().ForEach([&](Entity) { ++boostersSeen; });
    }
    RecordProperty("boosters_at_rest", boostersSeen);
    RecordProperty("blasts", play.Blasts);
    EXPECT_GT(play.Powerups, 0) << "no powerup was played";
    if (layout.MaxChain >= 6)
    {
        EXPECT_GT(boostersSeen, 0) << "no long chain left a booster";
        EXPECT_GT(play.Blasts, 0) << "no booster went off";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoardInvariants, ::testing::ValuesIn(Layouts),
                         [](const auto& info)
                         {
                             std::string name;
                             for (const char c : std::string(info.param.Name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Seconds for the shipped-level play, set for a long run (under the sanitizers,
// say); unset, each level plays a few dozen moves.
std::optional<double> SoakSeconds()
{
    const char* seconds = std::getenv("QUILLABY_SOAK_SECONDS");
    return seconds ? std::optional<double>(std::atof(seconds)) : std::nullopt;
}

class ShippedLevelPlay : public ::testing::TestWithParam<int>
{
};

// Each shipped level as the player meets it, its own goals and moves; a level
// that ends (won or lost) starts again, as the popups' restart does.
TEST_P(ShippedLevelPlay, BoardInvariantsHoldOverARandomPlay)
{
    const Platform::Resources shipped(std::filesystem::path(QUILLABY_SOURCE_DIR) / "assets");
    const auto level = FileUtils::LoadLevel(shipped, GetParam());
    ASSERT_TRUE(level.Ok()) << level.Error;
    GameFixture game;
    RandomPlay play(game, std::uint32_t(GetParam()));
    play.Start(*level.Value);
    const auto soak = SoakSeconds();
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(soak.value_or(0.0) / 12.0);
    int move = 0;
    for (; !HasFailure() && (soak ? std::chrono::steady_clock::now() < until : move < 40); ++move)
    {
        const bool played = play.PlayOneMove(8);
        if (!played || game.Screen().PlayerWon() || game.Screen().PlayerLost())
            play.Restart();
        else
            play.CheckAtRest("after move " + std::to_string(move));
    }
    RecordProperty("moves", move);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelPlay, ::testing::Range(1, 13));

// Every tile's colour and booster, cell by cell ("-" for an empty cell).
std::vector<std::string> BoardPicture(GameFixture& game)
{
    std::vector<std::string> cells;
    for (const Entity entity : game.Board().TileEntities)
    {
        std::string cell = "-";
        if (game.World().HasComponent<TileData>(entity))
            cell = std::to_string(int(game.World().GetComponent<TileData>(entity).Type));
        if (game.World().HasComponent<BoosterData>(entity))
            cell += "+" + std::to_string(int(game.World().GetComponent<BoosterData>(entity).Type));
        cells.push_back(cell);
    }
    return cells;
}

// A chain through a horizontal booster whose blast arms a vertical one: two
// blasts, two countdowns and three falls, and with its one move the play ends
// out of moves, its popup waiting.
const Layout BoosterCascade{
    "a cascade of two blasts",
    {"c1 c2 c3 c4 c1", "c2 c3 c4 c1 c2", "c0 c0+h c0 c3+v c4", "c3 c4 c1 c2 c3", "c4 c1 c2 c3 c4"},
    5,
    0,
    1};
const std::vector<BoardCell> BoosterChain{{0, 2}, {1, 2}, {2, 2}};
// Frames from the release until the out-of-moves popup is due, and a few more.
constexpr int CascadeFrames = 170;

class RestartDuringACascade : public ::testing::TestWithParam<int>
{
protected:
    void Start()
    {
        std::mt19937 colors(1);
        level = LevelOf(BoosterCascade, colors);
        level.Moves = BoosterCascade.Moves;
        play.Start(level);
    }

    GameFixture game;
    RandomPlay play{game, 1};
    LevelData level;
};

TEST_F(RestartDuringACascade, TheTableCoversTheWholeCascade)
{
    Start();
    game.ClearSounds();
    play.Release(BoosterChain);
    int frames = 0;
    game.ClearOpenedPopups();
    while (frames < CascadeFrames && game.OpenedPopupNames().empty())
    {
        game.StepFrames(1);
        ++frames;
    }
    const auto sounds = game.SoundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Booster"), 2);
    EXPECT_EQ(game.OpenedPopupNames(), (std::vector<std::string>{"OutOfMovesPopup"}));
    EXPECT_LT(frames + 2, CascadeFrames);
}

// Whatever the old play still had running (fall tweens, the end-of-fall
// timer, the blast countdown, the input's flags and queue, events, the
// verdict's popup) must not reach the new one.
TEST_P(RestartDuringACascade, LeavesNothingOfTheOldPlayRunning)
{
    const int frames = GetParam();
    Start();
    const std::vector<std::string> first = BoardPicture(game);
    play.Release(BoosterChain);
    game.StepFrames(frames);
    const std::size_t dueBefore = game.OpenedPopupNames().size();
    const int passes = game.System<GravitySystem>().PassCount();

    play.Restart();

    EXPECT_EQ(BoardPicture(game), first);
    const auto& input = game.System<PlayerInputSystem>();
    EXPECT_FALSE(input.IsBoosterExploding());
    EXPECT_FALSE(input.IsBoosterChainResolving());
    EXPECT_FALSE(game.System<LevelCreationSystem>().GetPlay().HasQueuedBoosters());
    EXPECT_FALSE(game.System<BoosterResolutionSystem>().IsApplyingGravity());
    EXPECT_FALSE(game.Screen().PlayerLost());
    EXPECT_EQ(game.OpenedPopupNames().size(), dueBefore) << "a popup of the old play";
    EXPECT_EQ(game.System<GravitySystem>().PassCount(), passes) << "gravity of the old play";
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), level.Moves);
    EXPECT_EQ(game.System<UpdateScoreSystem>().Score(), 0);

    // The new play takes the same move and ends the same way.
    play.Release(BoosterChain);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(game.Screen().PlayerLost());
    EXPECT_EQ(game.OpenedPopupNames().size(), dueBefore + 1);
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameOffsets, RestartDuringACascade, ::testing::Range(0, CascadeFrames));

} // namespace
} // namespace Quillaby
