/*
 * Searches a board of colour numbers for three connected tiles and rearranges or picks cells so
 * that such a chain can exist. HasChain and CanHoldChain run the same flood fill and differ only
 * in which neighbours they join. ShuffleIntoChain repeats random shuffles until HasChain accepts
 * one, while DrawChainCells lists the possible three-cell paths and draws one. Neither changes the
 * caller's board: they return cell indices for the caller to apply.
 */
#include "core/ChainSearch.h"

#include "platform/util/Random.h"

#include <array>
#include <utility>

namespace Quillaby::ChainSearch
{

namespace
{

// Calls `visit` with each cell touching `cell` by a side or a corner.
template <class Visit> void VisitAround(int cell, int width, int height, Visit&& visit)
{
    const int x = cell % width;
    const int y = cell / width;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int nx = x + dx;
            const int ny = y + dy;
            // Column and row are tested separately, because an index alone would let the right
            // edge touch the left edge of the next row.
            if ((dx != 0 || dy != 0) && nx >= 0 && ny >= 0 && nx < width && ny < height)
                visit(nx + ny * width);
        }
}

// True when some group of cells joined by `joined` reaches three.
template <class Joined>
bool HasGroupOfThree(std::span<const std::int32_t> colors, int width, int height, Joined joined)
{
    // Cells are marked when pushed, not when popped, so none is pushed twice and size counts each
    // cell once.
    std::vector<char> seen(colors.size(), 0);
    std::vector<int> open;
    for (int start = 0; start < int(colors.size()); ++start)
    {
        // A cell already seen belongs to a group that ended below three, so starting from it again
        // could find nothing new.
        if (colors[std::size_t(start)] == NoColor || seen[std::size_t(start)])
            continue;
        int size = 0;
        open.assign(1, start);
        seen[std::size_t(start)] = 1;
        while (!open.empty())
        {
            const int cell = open.back();
            open.pop_back();
            if (++size >= 3)
                return true;
            VisitAround(cell, width, height,
                        [&](int next)
                        {
                            if (!seen[std::size_t(next)] && colors[std::size_t(next)] != NoColor &&
                                joined(cell, next))
                            {
                                seen[std::size_t(next)] = 1;
                                open.push_back(next);
                            }
                        });
        }
    }
    return false;
}

} // namespace

bool HasChain(std::span<const std::int32_t> colors, int width, int height)
{
    return HasGroupOfThree(colors, width, height,
                           [&](int a, int b)
                           { return colors[std::size_t(a)] == colors[std::size_t(b)]; });
}

bool CanHoldChain(std::span<const std::int32_t> colors, int width, int height)
{
    // Colours are ignored beyond NoColor, so this tells whether holes and blockers leave room for
    // a chain, not whether the present tiles can form one.
    return HasGroupOfThree(colors, width, height, [](int, int) { return true; });
}

Shuffle ShuffleIntoChain(std::span<const std::int32_t> colors, int width, int height,
                         Platform::Random& random, int attempts)
{
    Shuffle shuffle;
    for (int cell = 0; cell < int(colors.size()); ++cell)
        if (colors[std::size_t(cell)] != NoColor)
            shuffle.Cells.push_back(cell);
    // Starts as a full copy so that the NoColor cells, which the loop below does not write, keep
    // their places.
    std::vector<std::int32_t> shuffled(colors.begin(), colors.end());
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        shuffle.Sources = shuffle.Cells;
        // Fisher-Yates shuffle: each step swaps an entry drawn from the first n into place n - 1
        // and then leaves it there. The draw must stay below n, since index n would be past the
        // end on the first step.
        for (int n = int(shuffle.Sources.size()); n > 1; --n)
            std::swap(shuffle.Sources[std::size_t(random.Range(0, n))],
                      shuffle.Sources[std::size_t(n - 1)]);
        // Reads from the untouched colors, so writing one cell cannot spoil the source of another.
        for (std::size_t k = 0; k < shuffle.Cells.size(); ++k)
            shuffled[std::size_t(shuffle.Cells[k])] = colors[std::size_t(shuffle.Sources[k])];
        if (HasChain(shuffled, width, height))
            return shuffle;
    }
    return {};
}

std::vector<std::int32_t> DrawChainCells(std::span<const std::int32_t> colors, int width,
                                         int height, Platform::Random& random)
{
    // Every path of three colour cells, by its middle cell and two neighbours.
    std::vector<std::array<std::int32_t, 3>> paths;
    for (int middle = 0; middle < int(colors.size()); ++middle)
    {
        if (colors[std::size_t(middle)] == NoColor)
            continue;
        std::vector<int> around;
        VisitAround(middle, width, height,
                    [&](int next)
                    {
                        if (colors[std::size_t(next)] != NoColor)
                            around.push_back(next);
                    });
        // Taking b after a lists each pair of neighbours once: 4 neighbours give 6 paths. Three
        // cells that all touch each other are still listed three times, once for each middle.
        for (std::size_t a = 0; a < around.size(); ++a)
            for (std::size_t b = a + 1; b < around.size(); ++b)
                paths.push_back({around[a], middle, around[b]});
    }
    // The draw below needs at least one path to index.
    if (paths.empty())
        return {};
    const auto& path = paths[std::size_t(random.Range(0, int(paths.size())))];
    return {path.begin(), path.end()};
}

} // namespace Quillaby::ChainSearch
