/*
 * Picks a chain of three or more touching cells of one colour from a board view, by a budgeted
 * search for what lowers the open goals most or by a random walk. Choose and Candidates first
 * rebuild the neighbour lists and colour groups. The greedy path then tabulates what clearing a
 * cell adds to each goal, and searches simple paths depth first with running sums that are undone
 * on the way back. These tables are shared members, so their order matters: groups, goal blockers,
 * blocker sides, blasts, then group totals. Lowered reads what the last greedy choice left behind.
 */
#include "board/ChainChooser.h"

#include <algorithm>

namespace Quillaby
{

namespace
{

using Kind = BoardView::Kind;

// Parse and Name convert by position, so the order must match the enumerators of
// ChainPolicy::Kind.
constexpr std::array<std::string_view, 4> PolicyNames{"greedy", "random", "mixed", "strong"};
// Chains may also step diagonally, while a blocker breaks only from the four Sides.
constexpr std::array<std::array<int, 2>, 8> Around{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
constexpr std::array<std::array<int, 2>, 4> Sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
// A random chain is at most this long, so random play does not favour
// boosters more than a casual player would.
constexpr int LongestRandomChain = 8;
constexpr int RandomTries = 8;
constexpr int FallbackBudget = 64;

bool IsBreakable(BlockerType type)
{
    return type == BlockerType::Stone || type == BlockerType::Wood;
}

// Calls `visit` with every cell a booster at (x, y) blasts.
template <class Visit> void VisitBlast(const BoardView& board, int x, int y, Visit&& visit)
{
    // Starts one step away, so the booster's own cell is not visited and callers add it
    // themselves. On a 5 x 5 board a horizontal booster at (2, 2) visits 13, 14, then 11, 10.
    const auto ray = [&](int dx, int dy)
    {
        for (int cx = x + dx, cy = y + dy;
             cx >= 0 && cy >= 0 && cx < board.Width && cy < board.Height; cx += dx, cy += dy)
            visit(cx + cy * board.Width);
    };
    const auto line = [&](int dx, int dy)
    {
        ray(dx, dy);
        ray(-dx, -dy);
    };
    const BoosterType type = board.Cells[std::size_t(x + y * board.Width)].Booster;
    const bool row =
        type == BoosterType::Horizontal || type == BoosterType::Cross || type == BoosterType::Star;
    const bool column =
        type == BoosterType::Vertical || type == BoosterType::Cross || type == BoosterType::Star;
    if (row)
        line(1, 0);
    if (column)
        line(0, 1);
    // Rows grow downwards, so (1, 1) and its opposite run down-right and up-left.
    if (type == BoosterType::DiagonalLeft || type == BoosterType::Star)
        line(1, 1);
    if (type == BoosterType::DiagonalRight || type == BoosterType::Star)
        line(1, -1);
}

// What clearing the tile of `cell` (not its booster) adds to `goal`: its
// colour tile, or the slot under anything but a blocker.
int OwnGain(const BoardView::Cell& cell, const LevelGoal& goal)
{
    // Color holds a default value even in a cell without a colour tile, so What has to be tested
    // first.
    const bool tile =
        cell.What == Kind::Color && goal.Counts(GoalType::CollectTiles, int(cell.Color));
    const bool slot =
        cell.What != Kind::Blocker && goal.Counts(GoalType::CollectSlots, int(cell.Slot));
    return tile || slot ? 1 : 0;
}

// The collectibles `goal` counts that a cleared cell lets fall a row.
int CollectiblesAbove(const BoardView& board, int cell, const LevelGoal& goal)
{
    // Looks at the whole column up to row 0, whatever lies between. With Width 7, cell 23 is
    // column 2, row 3, and the loop reads cells 16, 9 and 2.
    int found = 0;
    for (int y = cell / board.Width - 1; y >= 0; --y)
    {
        const BoardView::Cell& above =
            board.Cells[std::size_t(cell % board.Width + y * board.Width)];
        found += above.What == Kind::Collectible &&
                         goal.Counts(GoalType::CollectCollectibles, int(above.Collectible))
                     ? 1
                     : 0;
    }
    return found;
}

} // namespace

std::optional<ChainPolicy::Kind> ChainPolicy::Parse(std::string_view name)
{
    // The match is exact, case included; an unknown name gives nullopt.
    for (std::size_t i = 0; i < PolicyNames.size(); ++i)
        if (PolicyNames[i] == name)
            return Kind(i);
    return std::nullopt;
}

std::string_view ChainPolicy::Name(Kind kind)
{
    return PolicyNames[std::size_t(kind)];
}

const std::vector<int>& ChainChooser::Choose(const BoardView& on, const ChainPolicy& policy,
                                             std::mt19937& random)
{
    Prepare(on);
    chosen.clear();
    // The conditions short-circuit, so a greedy or strong policy draws nothing from `random` and
    // leaves its sequence untouched.
    const bool greedy =
        policy.Strategy == ChainPolicy::Kind::Greedy ||
        policy.Strategy == ChainPolicy::Kind::Strong ||
        (policy.Strategy == ChainPolicy::Kind::Mixed &&
         std::uniform_real_distribution<double>(0.0, 1.0)(random) < policy.GreedyChance);
    // A failed random choice falls through to the greedy one, which leaves the result empty if the
    // board has no chain.
    if (greedy || !ChooseRandom(random))
        ChooseGreedy(policy.SearchBudget);
    return chosen;
}

const std::vector<std::vector<int>>& ChainChooser::Candidates(const BoardView& on,
                                                              const ChainPolicy& policy, int most)
{
    Prepare(on);
    // Run for its side effects: the searches below need the gains, caps and blocker tables it
    // fills.
    ChooseGreedy(policy.SearchBudget);
    // A worth of -1 marks a group without a chain yet; a found chain is worth at least its length.
    groupBests.assign(groupSize.size(), {-1, {}});
    int total = 0;
    for (const int size : groupSize)
        total += size >= 3 ? size : 0;
    for (int start = 0; start < int(on.Cells.size()); ++start)
    {
        const int id = group[std::size_t(start)];
        if (id < 0 || groupSize[std::size_t(id)] < 3)
            continue;
        // The group's own record is loaded before each search and stored after it, so a start
        // competes only with starts of the same group.
        auto& [worth, chain] = groupBests[std::size_t(id)];
        bestWorth = worth;
        best = chain;
        // `total` counts the cells of groups of three or more, and getting here means there is
        // one, so it is not zero. A budget of 1500 over 60 starts gives 25 each; over 300 it would
        // give 5, raised to 8.
        SearchFrom(start, std::max(8, policy.SearchBudget / total));
        worth = bestWorth;
        chain = best;
    }
    // Stable, so groups of equal worth stay in board order and the result is repeatable.
    std::stable_sort(groupBests.begin(), groupBests.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    chains.clear();
    for (const auto& [worth, chain] : groupBests)
        if (worth >= 0 && int(chains.size()) < most)
            chains.push_back(chain);
    return chains;
}

void ChainChooser::Prepare(const BoardView& on)
{
    // Only the address is kept: the view must outlive later calls that read it, such as Lowered.
    board = &on;
    const std::size_t cells = on.Cells.size();
    neighbours.assign(cells, {});
    for (int i = 0; i < int(cells); ++i)
    {
        auto& list = neighbours[std::size_t(i)];
        // Neighbours are packed to the front, so readers stop at the first -1; a cell with eight
        // neighbours has none and the array's end stops them.
        list.fill(-1);
        const BoardView::Cell& cell = on.Cells[std::size_t(i)];
        if (cell.What != Kind::Color)
            continue;
        std::size_t count = 0;
        for (const auto& [dx, dy] : Around)
        {
            const int x = i % on.Width + dx;
            const int y = i / on.Width + dy;
            // IsColor rejects coordinates off the board before the index is formed. With Width 7,
            // the right neighbour of cell 6 would otherwise become cell 7, the start of the next
            // row.
            if (on.IsColor(x, y) && on.Cells[std::size_t(x + y * on.Width)].Color == cell.Color)
                list[count++] = x + y * on.Width;
        }
    }
    FindGroups();
}

void ChainChooser::FindGroups()
{
    const std::size_t cells = board->Cells.size();
    group.assign(cells, -1);
    groupSize.clear();
    candidates.clear();
    for (int start = 0; start < int(cells); ++start)
    {
        if (board->Cells[std::size_t(start)].What != Kind::Color || group[std::size_t(start)] >= 0)
            continue;
        const int id = int(groupSize.size());
        groupSize.push_back(0);
        // A flood fill with `candidates` borrowed as its stack. Group ids count up from 0 and
        // index groupSize.
        candidates.assign(1, start);
        group[std::size_t(start)] = id;
        while (!candidates.empty())
        {
            const int cell = candidates.back();
            candidates.pop_back();
            ++groupSize.back();
            for (const int n : neighbours[std::size_t(cell)])
            {
                if (n < 0)
                    break;
                if (group[std::size_t(n)] < 0)
                {
                    // Marked when pushed, not when popped; otherwise a cell reached from two
                    // neighbours would be pushed and counted twice.
                    group[std::size_t(n)] = id;
                    candidates.push_back(n);
                }
            }
        }
    }
}

void ChainChooser::ChooseGreedy(int searchBudget)
{
    const BoardView& on = *board;
    const std::size_t cells = on.Cells.size();
    // Goals past MaxGoals are ignored, as Sums has no slot for them.
    const std::size_t goals = std::min(on.Goals.size(), MaxGoals);
    goalCount = goals;
    gains.assign(cells, Sums{});
    blockerHits.assign(cells, 0);
    caps.fill(0);
    sums.fill(0);
    FindBlockerGoals();
    for (std::size_t g = 0; g < goals; ++g)
    {
        const LevelGoal& goal = on.Goals[g];
        // A collectible gains one per row it falls, not one per goal item, so its cap is in rows:
        // 2 collectibles on a board of 9 rows give 18.
        caps[g] = goal.Type() == GoalType::CollectCollectibles ? goal.Amount() * on.Height
                                                               : goal.Amount();
        for (int i = 0; i < int(cells); ++i)
        {
            const BoardView::Cell& cell = on.Cells[std::size_t(i)];
            if (cell.What != Kind::Color)
                continue;
            int gain = OwnGain(cell, goal);
            if (goal.Type() == GoalType::CollectCollectibles)
                gain += CollectiblesAbove(on, i, goal);
            // The booster's own cell is already in `gain`. Another booster hit by the blast adds
            // its tile and slot here, but its own blast is not followed.
            if (cell.HasBooster)
                VisitBlast(on, i % on.Width, i / on.Width,
                           [&](int hit) { gain += OwnGain(on.Cells[std::size_t(hit)], goal); });
            gains[std::size_t(i)][g] = gain;
        }
    }
    // The sides come first because the blast table reads them. Without goal blockers both tables
    // keep old contents, so their readers test breaksBlockers beforehand.
    if (breaksBlockers)
    {
        FindBlockerSides();
        FindBlastBlockers();
    }
    SumGroupGains();
    int total = 0;
    for (const int size : groupSize)
        total += size >= 3 ? size : 0;
    visited.assign(cells, 0);
    best.clear();
    bestWorth = -1;
    for (int start = 0; start < int(cells); ++start)
    {
        const int id = group[std::size_t(start)];
        // A start whose group cannot beat the best so far would not change it.
        if (id < 0 || groupSize[std::size_t(id)] < 3 || MostWorth(id) <= bestWorth)
            continue;
        // Every start of a chain gets the same share of the budget.
        SearchFrom(start, std::max(8, searchBudget / total));
    }
    chosen = best;
}

void ChainChooser::FindBlockerGoals()
{
    const BoardView& on = *board;
    blockerGoal.assign(on.Cells.size(), -1);
    breaksBlockers = false;
    for (std::size_t g = 0; g < goalCount; ++g)
    {
        const LevelGoal& goal = on.Goals[g];
        if (goal.Type() != GoalType::CollectBlockers)
            continue;
        for (std::size_t i = 0; i < on.Cells.size(); ++i)
        {
            const BoardView::Cell& cell = on.Cells[i];
            if (cell.What == Kind::Blocker && IsBreakable(cell.Blocker) &&
                goal.Counts(GoalType::CollectBlockers, int(cell.Blocker)))
            {
                // If two goals count the same blocker, the later goal takes it.
                blockerGoal[i] = int(g);
                breaksBlockers = true;
            }
        }
    }
}

// Valid after a greedy choice on the same view, whose gains, caps and blocker tables it reads.
int ChainChooser::Lowered(std::span<const int> cells)
{
    Sums counts{};
    hitBlockers.clear();
    const auto breaks = [&](int cell)
    {
        const int goal = blockerGoal[std::size_t(cell)];
        if (goal < 0 ||
            std::find(hitBlockers.begin(), hitBlockers.end(), cell) != hitBlockers.end())
            return;
        hitBlockers.push_back(cell);
        ++counts[std::size_t(goal)];
    };
    for (const int cell : cells)
    {
        const auto at = std::size_t(cell);
        for (std::size_t g = 0; g < goalCount; ++g)
            counts[g] += gains[at][g];
        if (!breaksBlockers)
            continue;
        // A listed cell may itself be a goal blocker; only a colour tile also breaks the blockers
        // beside it or in its blast.
        breaks(cell);
        if (board->Cells[at].What == Kind::Color)
            VisitBrokenBy(cell, breaks);
    }
    // With length 0 the worth is an exact multiple of WorthPerGoal. Counts of 4 and 2 against caps
    // of 3 and 5 give 5000, hence 5.
    return int(WorthOf(counts, 0) / WorthPerGoal);
}

void ChainChooser::FindBlockerSides()
{
    const BoardView& on = *board;
    blockerSides.assign(on.Cells.size(), {});
    for (int cell = 0; cell < int(on.Cells.size()); ++cell)
    {
        auto& sides = blockerSides[std::size_t(cell)];
        sides.fill(-1);
        std::size_t count = 0;
        for (const auto& [dx, dy] : Sides)
        {
            const int x = cell % on.Width + dx;
            const int y = cell / on.Width + dy;
            if (x >= 0 && y >= 0 && x < on.Width && y < on.Height &&
                blockerGoal[std::size_t(x + y * on.Width)] >= 0)
                sides[count++] = x + y * on.Width;
        }
    }
}

void ChainChooser::FindBlastBlockers()
{
    const BoardView& on = *board;
    blastBlockers.assign(on.Cells.size(), {});
    for (int cell = 0; cell < int(on.Cells.size()); ++cell)
    {
        if (on.Cells[std::size_t(cell)].What != Kind::Color ||
            !on.Cells[std::size_t(cell)].HasBooster)
            continue;
        auto& broken = blastBlockers[std::size_t(cell)];
        const auto add = [&](int hit)
        {
            // A blocker can lie in the blast and beside several blasted cells, but is listed once.
            if (blockerGoal[std::size_t(hit)] >= 0 &&
                std::find(broken.begin(), broken.end(), hit) == broken.end())
                broken.push_back(hit);
        };
        VisitBlast(on, cell % on.Width, cell / on.Width,
                   [&](int hit)
                   {
                       add(hit);
                       for (const int side : blockerSides[std::size_t(hit)])
                       {
                           if (side < 0)
                               break;
                           add(side);
                       }
                   });
    }
}

void ChainChooser::SumGroupGains()
{
    groupGains.assign(groupSize.size(), Sums{});
    for (std::size_t cell = 0; cell < gains.size(); ++cell)
    {
        if (group[cell] < 0)
            continue;
        // A blocker beside several cells is added several times. That can only raise the total, so
        // it stays an upper bound and the pruning in ChooseGreedy does not skip a better group.
        Sums& sum = groupGains[std::size_t(group[cell])];
        for (std::size_t g = 0; g < goalCount; ++g)
            sum[g] += gains[cell][g];
        if (breaksBlockers)
            VisitBrokenBy(int(cell), [&](int broken)
                          { ++sum[std::size_t(blockerGoal[std::size_t(broken)])]; });
    }
}

long long ChainChooser::MostWorth(int id) const
{
    return WorthOf(groupGains[std::size_t(id)], groupSize[std::size_t(id)]);
}

bool ChainChooser::ChooseRandom(std::mt19937& random)
{
    candidates.clear();
    for (int i = 0; i < int(board->Cells.size()); ++i)
        if (group[std::size_t(i)] >= 0 && groupSize[std::size_t(group[std::size_t(i)])] >= 3)
            candidates.push_back(i);
    if (candidates.empty())
        return false;
    const int start =
        candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
    // The group has at least three cells, so the range drawn from below is never empty.
    const int longest =
        std::min(LongestRandomChain, groupSize[std::size_t(group[std::size_t(start)])]);
    const int length = std::uniform_int_distribution<int>(3, longest)(random);
    visited.assign(board->Cells.size(), 0);
    for (int attempt = 0; attempt < RandomTries; ++attempt)
    {
        chosen.assign(1, start);
        visited.assign(board->Cells.size(), 0);
        visited[std::size_t(start)] = 1;
        while (int(chosen.size()) < length)
        {
            std::array<int, 8> open{};
            std::size_t count = 0;
            for (const int n : neighbours[std::size_t(chosen.back())])
            {
                if (n < 0)
                    break;
                if (!visited[std::size_t(n)])
                    open[count++] = n;
            }
            if (count == 0)
                break;
            const int next = open[std::uniform_int_distribution<std::size_t>(0, count - 1)(random)];
            visited[std::size_t(next)] = 1;
            chosen.push_back(next);
        }
        // A walk that got stuck early still counts if it reached three cells, even when it is
        // shorter than `length`.
        if (chosen.size() >= 3)
            return true;
    }
    // Every walk ran into a dead end: any chain through the start will do. The
    // search reads gains, which only the greedy path fills; none count here.
    std::fill(visited.begin(), visited.end(), 0);
    gains.assign(board->Cells.size(), Sums{});
    best.clear();
    bestWorth = -1;
    // With no goals the worth is just the length, so the search keeps the longest path it meets.
    goalCount = 0;
    breaksBlockers = false;
    SearchFrom(start, FallbackBudget);
    chosen = best;
    // Can still be empty: from the middle of a straight line of three cells, each path ends after
    // two.
    return !chosen.empty();
}

// Leaves best and bestWorth alone so that successive starts compete. Expects `visited` and `sums`
// to be zero, as Extend leaves them.
void ChainChooser::SearchFrom(int start, int budget)
{
    budgetLeft = budget;
    path.clear();
    Extend(start);
}

// Depth first over simple paths, keeping the worthiest; every cell entered
// spends one from the budget.
void ChainChooser::Extend(int cell)
{
    visited[std::size_t(cell)] = 1;
    path.push_back(cell);
    Enter(cell, 1);
    if (path.size() >= 3)
    {
        const long long worth = Worth();
        // Strictly greater, so the first of equally worthy chains stays; the `<=` of the pruning
        // in ChooseGreedy relies on this.
        if (worth > bestWorth)
        {
            bestWorth = worth;
            best = path;
        }
    }
    for (const int n : neighbours[std::size_t(cell)])
    {
        // A spent budget stops new steps at each depth, but the undoing below still runs.
        if (n < 0 || budgetLeft <= 0)
            break;
        if (!visited[std::size_t(n)])
        {
            --budgetLeft;
            Extend(n);
        }
    }
    // Must mirror the Enter above exactly, or the sums would drift into the next path.
    Enter(cell, -1);
    path.pop_back();
    visited[std::size_t(cell)] = 0;
}

void ChainChooser::Enter(int cell, int sign)
{
    const Sums& gain = gains[std::size_t(cell)];
    for (std::size_t g = 0; g < goalCount; ++g)
        sums[g] += sign * gain[g];
    if (!breaksBlockers)
        return;
    VisitBrokenBy(cell,
                  [&](int broken)
                  {
                      const auto n = std::size_t(broken);
                      // A blocker counts once, when the first neighbour or blast reaches it.
                      const int before = blockerHits[n];
                      blockerHits[n] += sign;
                      // True only when the count leaves or returns to zero. A stone beside two
                      // path cells goes 0, 1, 2 and back, adding one at the first step and
                      // removing it at the last.
                      if ((before == 0) != (blockerHits[n] == 0))
                          sums[std::size_t(blockerGoal[n])] += sign;
                  });
}

long long ChainChooser::Worth() const
{
    return WorthOf(sums, int(path.size()));
}

// Goals lowered first, the chain's length breaking ties.
long long ChainChooser::WorthOf(const Sums& counts, int length) const
{
    long long lowered = 0;
    // Each goal is capped at what it still needs, so surplus tiles earn nothing. Lowering 5 with 7
    // cells is worth 5007 and beats lowering 4 with 20 cells, 4020; this holds while chains stay
    // shorter than WorthPerGoal.
    for (std::size_t g = 0; g < goalCount; ++g)
        lowered += std::min(counts[g], caps[g]);
    return lowered * WorthPerGoal + length;
}

} // namespace Quillaby
