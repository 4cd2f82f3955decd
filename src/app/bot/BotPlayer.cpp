/*
 * Plays one level from start to verdict in a headless game and tallies what each play came to.
 * UseLevel writes the level first; Play then seeds the generators, starts the board through Begin,
 * and alternates between choosing a chain or powerup and stepping frames in Settle until the game
 * ends or a wait runs out of frames. Tallies are read from the game afterwards: `board` is a
 * snapshot taken anew after changes, blasts come from the sound list, shuffles from a running
 * counter. `sceneLoaded` outlives a play and decides whether the next one loads the scene or
 * merely restarts it.
 */
#include "app/bot/BotPlayer.h"

#include "app/LevelText.h"
#include "core/GameState.h"
#include "core/ProgressKeys.h"
#include "core/events/GravityFinishedEvent.h"
#include "game/GameScreen.h"
#include "platform/ecs/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "sound/SoundPlayer.h"
#include "systems/BoardViewReader.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/PowerupResolutionSystem.h"
#include "systems/ShuffleBoardSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

namespace Quillaby::Sim
{

namespace
{

HeadlessGame::Options GameOptions(const std::filesystem::path& configuration, float frameStep,
                                  std::function<void(PlayJournal)> sink)
{
    HeadlessGame::Options options;
    options.Configuration = configuration;
    options.FrameStep = frameStep;
    options.JournalSink = std::move(sink);
    return options;
}

// The policy draws from its own generator, so its choices never shift the
// game's own draws.
constexpr std::uint32_t PolicySalt = 0x9e3779b9u;

} // namespace

// The sink captures `this`, so the player must stay at the address it was built at. It also writes
// `journal`, a member constructed after `game`, so it may run only once construction is done.
BotPlayer::BotPlayer(const std::filesystem::path& configuration, float frameStep,
                     const std::filesystem::path& journals)
    : game(GameOptions(
          configuration, frameStep,
          journals.empty() ? std::function<void(PlayJournal)>()
                           : [this](PlayJournal ended) { journal = std::move(ended); })),
      journals(journals)
{
}

void BotPlayer::UseLevel(const LevelData& played)
{
    level = played;
    // The number names the level's file in the game; a record may leave it out.
    level.Number = std::max(level.Number, 1);
    powerups = OfferedPowerups(level);
    game.WriteLevel(level.Number, LevelText::Format(level));
    // The loaded scene still holds the previous level, so a mere restart would play the wrong
    // board.
    sceneLoaded = false;
}

BotPlay BotPlayer::Play(const ChainPolicy& policy, std::uint32_t seed)
{
    BotPlay play;
    if (!journals.empty())
    {
        // A journal starts at a level's scene, with the order drawn anew as
        // from the map.
        sceneLoaded = false;
        game.Prefs().DeleteKey(TilePools::NumAvailableColorsKey);
    }
    // Both generators are set before Begin because starting a level already draws the colour
    // order. Replay repeats this order (reseed, Begin, clear the sounds, settle), so a change here
    // must be made there too, or the strong policy returns to a different board.
    game.Reseed(seed);
    random.seed(seed ^ PolicySalt);
    const auto& shuffles = game.World().GetSystem<ShuffleBoardSystem>();
    // Read before Begin, so a shuffle made while the board is set up counts for this play.
    const int shufflesBefore = shuffles.ShuffleCount();
    Begin();
    // The sound list and the index into it are reset together: an old index beyond the emptied
    // list would make Settle pass over the first blasts.
    game.ClearSounds();
    soundsSeen = 0;
    ReadBoardView(game.World(), board);
    // Boosters the level itself places are not the play's work; they are taken off again in the
    // count of those made.
    const int boostersAtStart = board.BoosterCount();
    play.ChainHeat.assign(board.Cells.size(), 0);
    play.BlastHeat.assign(board.Cells.size(), 0);
    play.Stuck = !Settle(play.BlastHeat);
    shufflesElsewhere = 0;
    boostersDestroyed = 0;
    std::vector<std::vector<int>> played;
    if (policy.Strategy == ChainPolicy::Kind::Strong)
        goalsAtStart = board.GoalsLeft();
    while (!play.Stuck && !IsOver())
    {
        // Roll-outs run in this same game and overwrite `board`, so the strong choice comes first
        // and the view is read again after it.
        const std::vector<int> strong = policy.Strategy == ChainPolicy::Kind::Strong
                                            ? StrongChoice(policy, seed, played)
                                            : std::vector<int>();
        ReadBoardView(game.World(), board);
        const std::vector<int>& chain = policy.Strategy == ChainPolicy::Kind::Strong
                                            ? strong
                                            : chooser.Choose(board, policy, random);
        // Asked only after Choose, since the powerup has to beat the goals the chooser counted for
        // that chain. It also comes before the empty check, so a powerup can still rescue a board
        // without a chain. When one is used the chain is dropped and chosen afresh on the changed
        // board.
        if (policy.Strategy == ChainPolicy::Kind::Greedy)
        {
            if (const auto move = PowerupInstead())
            {
                ++play.PowerupsUsed;
                play.Stuck = !UsePowerup(*move, play.BlastHeat);
                continue;
            }
        }
        // Even a shuffle found no chain to make.
        if (chain.empty())
        {
            play.Stuck = true;
            break;
        }
        for (const int cell : chain)
            ++play.ChainHeat[std::size_t(cell)];
        played.push_back(chain);
        PlayChain(chain);
        ++play.Moves;
        play.Stuck = !Settle(play.BlastHeat);
    }
    ReadBoardView(game.World(), board);
    // Counted before the award, whose boosters would otherwise be added to the play's own.
    play.BoostersDetonated = Detonations();
    // Whatever went off or was destroyed is no longer on the board and is added back. With 2
    // boosters at the start, 3 now, 4 detonated and 1 destroyed, the play made 3 - 2 + 4 + 1 = 6.
    play.BoostersMade =
        board.BoosterCount() - boostersAtStart + play.BoostersDetonated + boostersDestroyed;
    play.DeadBoards = shuffles.ShuffleCount() - shufflesBefore - shufflesElsewhere;
    play.MovesLeft = game.World().GetSystem<UpdateRemainingMovesUiSystem>().NumRemainingMoves();
    if (game.Screen().PlayerWon() && !PlayAward(play.MovesLeft))
        play.Stuck = true;
    // Comes after the award so that the score and the stars include it.
    Finish(play);
    // A stuck play may have left a cascade half done; a scene load starts afresh.
    sceneLoaded = !play.Stuck;
    if (!journals.empty())
        SaveJournal(seed);
    return play;
}

void BotPlayer::PlayChain(const std::vector<int>& chain)
{
    if (journals.empty())
    {
        game.World().GetSystem<PlayerInputSystem>().PlayChain(chain);
        return;
    }
    std::vector<BoardCell> cells;
    // Cells are numbered row by row: on a board 9 wide, cell 21 is x 3, y 2.
    for (const int cell : chain)
        cells.push_back({cell % board.Width, cell / board.Width});
    game.DragAcross(cells);
}

void BotPlayer::SaveJournal(std::uint32_t seed)
{
    // The finished journal arrives in `journal` through the constructor's sink; if it is still
    // empty after this call, there is nothing to write.
    game.App().FinishPlayJournal();
    if (!journal)
        return;
    const auto file = journals / fmt::format("level-{}-seed-{}.json", level.Number, seed);
    // A failed save is only reported; the play's result stands.
    if (const std::string error = journal->Save(file); !error.empty())
        std::fprintf(stderr, "quillaby-sim bot: %s: %s\n", file.string().c_str(), error.c_str());
    // Emptied so that a later play without a journal can't write this one again under its own
    // seed.
    journal.reset();
}

// A restart is a fresh play at a fraction of a scene load's cost: the board
// rebuilt from the record, the score, moves and goals reset, and the colour
// order drawn anew as from the map, from the same draws as a first start.
void BotPlayer::Begin()
{
    // The stock is set, not topped up, so what an earlier play used or left over makes no
    // difference.
    if (powerupsEach > 0)
        for (const PowerupType type : powerups)
            game.Prefs().SetInt(ProgressKeys::NumBoosters(int(type)), powerupsEach);
    if (!sceneLoaded)
    {
        game.StartWrittenLevel(level.Number);
        sceneLoaded = true;
        return;
    }
    // Another game on this thread may have taken the sound facade since.
    SoundPlayer::Initialize(game.Scene());
    if (auto* pools = game.Scene().FindObjectOfType<TilePools>())
        pools->ShuffleColorOrder(level);
    game.Screen().RestartGame();
}

// With `powerupsEach` at 0 nothing counts as stocked, even when the store holds some.
std::optional<PowerupMove> BotPlayer::PowerupInstead()
{
    std::vector<PowerupType> stocked;
    for (const PowerupType type : powerups)
        if (powerupsEach > 0 && game.Prefs().GetInt(ProgressKeys::NumBoosters(int(type))) > 0)
            stocked.push_back(type);
    return stocked.empty() ? std::nullopt : BestPowerupMove(board, chooser, stocked);
}

// The button press takes effect some frames later, so the target is tapped only once the powerup
// is reported active. The tap itself is not stepped here; Settle does that.
bool BotPlayer::PlayPowerup(const PowerupMove& move)
{
    if (!game.PressPowerup(move.Type))
        return false;
    auto& world = game.World();
    for (int frame = 0; frame < MaxFramesPerMove; ++frame)
    {
        game.StepFrames(1);
        if (PowerupResolutionSystem::ActivePowerup(world) == move.Type)
        {
            game.TapAt(game.CellScreenPosition({move.Cell % board.Width, move.Cell / board.Width}));
            return true;
        }
    }
    return false;
}

// Relies on `board` showing the position just before the powerup. A powerup the game doesn't take
// skips Settle and counts as stuck.
bool BotPlayer::UsePowerup(const PowerupMove& move, std::vector<int>& blastHeat)
{
    const int boostersBefore = board.BoosterCount();
    const int detonationsBefore = Detonations();
    const bool settled = PlayPowerup(move) && Settle(blastHeat);
    ReadBoardView(game.World(), board);
    // Boosters that vanished without a sound: 5 before, 3 after and 1 detonation leave 5 - 3 - 1 =
    // 1 destroyed.
    boostersDestroyed +=
        boostersBefore - board.BoosterCount() - (Detonations() - detonationsBefore);
    return settled;
}

int BotPlayer::Detonations()
{
    return int(std::count_if(game.Sounds().begin(), game.Sounds().end(),
                             [](const auto& sound) { return sound.Clip == "Booster"; }));
}

bool BotPlayer::IsOver()
{
    const GameScreen& screen = game.Screen();
    return screen.PlayerWon() || screen.PlayerLost();
}

// The game's own rest check is not enough: gravity after a booster, a chain handed over but not
// yet played, or a gravity event still waiting would each change the board after it had been read.
bool BotPlayer::IsAtRest()
{
    auto& world = game.World();
    return game.IsAtRest() && !world.GetSystem<BoosterResolutionSystem>().IsApplyingGravity() &&
           !world.GetSystem<PlayerInputSystem>().HasChainToPlay() &&
           world.Query<GravityFinishedEvent>().IsEmpty();
}

bool BotPlayer::Settle(std::vector<int>& blastHeat)
{
    const auto& blasts = game.World().GetSystem<BoosterResolutionSystem>();
    for (int frame = 0; frame < MaxFramesPerMove; ++frame)
    {
        // One frame always passes before the check, so a chain just handed over gets its chance to
        // start.
        game.StepFrames(1);
        // Boosters go off one at a time, each with its sound.
        for (const auto& sounds = game.Sounds(); soundsSeen < sounds.size(); ++soundsSeen)
            if (sounds[soundsSeen].Clip == "Booster")
                for (const int cell : blasts.Indexes())
                    ++blastHeat[std::size_t(cell)];
        if (IsOver() || IsAtRest())
            return true;
    }
    return false;
}

bool BotPlayer::PlayAward(int movesLeft)
{
    if (!level.EndGameAward || movesLeft < 1)
        return true;
    const GameScreen& screen = game.Screen();
    bool begun = false;
    // The limit grows with the moves to be turned into boosters: 3 moves left allow 600 * 4 = 2400
    // frames.
    for (int frame = 0; frame < MaxFramesPerMove * (movesLeft + 1); ++frame)
    {
        game.StepFrames(1);
        // The sequence may start some frames after the win; without this flag, not yet started
        // would pass for finished.
        begun = begun || screen.IsPlayingEndGameSequence();
        if (begun && !screen.IsPlayingEndGameSequence())
            return true;
    }
    return false;
}

void BotPlayer::Finish(BotPlay& play)
{
    const GameScreen& screen = game.Screen();
    play.Won = screen.PlayerWon();
    play.Score = screen.GetGameState() ? screen.GetGameState()->Score : 0;
    const int thresholds[] = {level.Star1Score, level.Star2Score, level.Star3Score};
    // Counts the thresholds reached: with 100, 200 and 300, a score of 250 gives 2 stars.
    play.Stars =
        play.Won ? int(std::count_if(std::begin(thresholds), std::end(thresholds),
                                     [&play](int threshold) { return play.Score >= threshold; }))
                 : 0;
}

} // namespace Quillaby::Sim
