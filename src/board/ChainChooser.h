#pragma once

#include "board/BoardView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace Quillaby
{

// How a chain is picked: the hint and the greedy bot take the greedy choice.
struct ChainPolicy
{
    enum class Kind
    {
        // The chain that most lowers the goals left, ties to the longer chain.
        Greedy,
        // A chain drawn at random: a random start, random steps, a random length.
        Random,
        // Greedy with GreedyChance, else random.
        Mixed,
        // Looks ahead on the real rules from a copy of the play; a chooser
        // alone plays it as greedy.
        Strong,
    };

    Kind Strategy = Kind::Greedy;
    double GreedyChance = 0.5;
    // Most paths the greedy search follows per move; enough for the whole of
    // every small group and a good part of a large one.
    int SearchBudget = DefaultSearchBudget;

    static constexpr int DefaultSearchBudget = 1500;

    static std::optional<Kind> Parse(std::string_view name);
    static std::string_view Name(Kind kind);
};

// Finds chains on a board view. Keeps its working lists between calls, so a
// choice allocates nothing once the lists have grown.
class ChainChooser
{
public:
    // The chosen chain as board indexes in drag order; empty when the board
    // holds no chain of three.
    const std::vector<int>& Choose(const BoardView& board, const ChainPolicy& policy,
                                   std::mt19937& random);

    // After a greedy choice: by how much the chosen chain lowers the goals
    // left, and by how much clearing `cells` at once would (their tiles,
    // slots, boosters' blasts and the collectibles above them, and each
    // breakable blocker of a goal among or beside them once), as the choice
    // counts them. Lets a bot weigh a powerup against the chain.
    // The worthiest chain of each of the `most` worthiest groups, worthiest
    // first, searched as the greedy policy searches: the candidates a player
    // that looks ahead weighs.
    const std::vector<std::vector<int>>& Candidates(const BoardView& board,
                                                    const ChainPolicy& policy, int most);

    int ChosenLowered() const { return bestWorth < 0 ? 0 : int(bestWorth / WorthPerGoal); }
    int Lowered(std::span<const int> cells);

private:
    static constexpr std::size_t MaxGoals = 8;
    static constexpr long long WorthPerGoal = 1000;
    using Sums = std::array<int, MaxGoals>;

    void Prepare(const BoardView& board);
    void FindGroups();
    void ChooseGreedy(int searchBudget);
    void FindBlockerGoals();
    void FindBlockerSides();
    // The goal blockers each booster's blast breaks: those in it or beside it.
    void FindBlastBlockers();
    // Per group, what its cells could add to each goal at most: every gain
    // (none is negative) and every blocker beside them.
    void SumGroupGains();
    // No chain of the group is worth more.
    long long MostWorth(int id) const;
    long long WorthOf(const Sums& counts, int length) const;
    bool ChooseRandom(std::mt19937& random);
    void SearchFrom(int start, int budget);
    void Extend(int cell);
    void Enter(int cell, int sign);
    long long Worth() const;
    // Calls `visit` with each goal blocker clearing the tile of `cell` breaks:
    // those beside it, and those its booster's blast reaches.
    template <class Visit> void VisitBrokenBy(int cell, Visit&& visit) const
    {
        for (const int side : blockerSides[std::size_t(cell)])
        {
            if (side < 0)
                break;
            visit(side);
        }
        for (const int broken : blastBlockers[std::size_t(cell)])
            visit(broken);
    }

    const BoardView* board = nullptr;
    // Same-colour neighbours of each cell, 8 slots per cell, -1 ends a list.
    std::vector<std::array<int, 8>> neighbours;
    std::vector<int> group;
    std::vector<int> groupSize;
    std::vector<Sums> groupGains;
    // Goal counts a cell's clearing adds, per goal: its own tile and slot,
    // its booster's blast, the collectibles it lets fall.
    std::vector<Sums> gains;
    // Stone and wood a cleared neighbour breaks, counted once however many
    // neighbours clear.
    std::vector<int> blockerHits;
    std::vector<int> blockerGoal;
    std::vector<int> hitBlockers;
    // The side neighbours of each cell that hold such a blocker, -1 ends a list.
    std::vector<std::array<int, 4>> blockerSides;
    // Per cell with a booster, the goal blockers its blast breaks.
    std::vector<std::vector<int>> blastBlockers;
    std::size_t goalCount = 0;
    bool breaksBlockers = false;
    Sums sums{};
    Sums caps{};
    std::vector<char> visited;
    std::vector<int> path;
    std::vector<int> best;
    long long bestWorth = -1;
    int budgetLeft = 0;
    std::vector<int> chosen;
    std::vector<int> candidates;
    std::vector<std::pair<long long, std::vector<int>>> groupBests;
    std::vector<std::vector<int>> chains;
};

} // namespace Quillaby
