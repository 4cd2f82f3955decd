/*
 * Puts the frame's quads in drawing order and finds the part of the screen where two frames
 * differ. ChangedRegion compares the lists item by item, so both must be sorted first. ClipOrders
 * looks at layer and order alone and so works before or after Sort.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Quillaby::Platform::Render
{
namespace
{

// The same quad in the same place of the frame (the insertion number aside,
// which only breaks ties of the sort).
bool DrawsTheSame(const DrawItem& a, const DrawItem& b)
{
    return a.Layer == b.Layer && a.Order == b.Order && a.Command == b.Command && a.Clip == b.Clip;
}

PixelRect BoundsOf(std::span<const DrawItem> items)
{
    PixelRect region;
    for (const DrawItem& item : items)
        region = Union(region, item.Bounds());
    return region;
}

} // namespace

void DrawList::Sort()
{
    // std::sort may reorder equal items, so the insertion number decides between quads of the same
    // layer and order.
    std::sort(items.begin(), items.end(),
              [](const DrawItem& a, const DrawItem& b)
              {
                  if (a.Layer != b.Layer)
                      return a.Layer < b.Layer;
                  if (a.Order != b.Order)
                      return a.Order < b.Order;
                  return a.Sequence < b.Sequence;
              });
}

std::optional<PixelRect> DrawList::ChangedRegion(const DrawList& before, PixelSize screen) const
{
    std::span<const DrawItem> now = items;
    std::span<const DrawItem> then = before.items;
    const auto [nowHead, thenHead] =
        std::mismatch(now.begin(), now.end(), then.begin(), then.end(), DrawsTheSame);
    // The shared head is cut before the tails are compared, so no item counts twice. Going from A
    // B to A B B, the head takes A B, and the tail then compares the last B with nothing and
    // leaves it as the change.
    now = now.subspan(std::size_t(nowHead - now.begin()));
    then = then.subspan(std::size_t(thenHead - then.begin()));
    const auto [nowTail, thenTail] =
        std::mismatch(now.rbegin(), now.rend(), then.rbegin(), then.rend(), DrawsTheSame);
    now = now.first(std::size_t(now.rend() - nowTail));
    then = then.first(std::size_t(then.rend() - thenTail));
    // A moved quad is left over in both lists, so the place it left is redrawn too.
    const PixelRect changed =
        Intersection(Union(BoundsOf(now), BoundsOf(then)), {0, 0, screen.Width, screen.Height});
    if (changed.IsEmpty())
        return std::nullopt;
    return changed;
}

void DrawList::ClipOrders(int layer, int fromOrder, int toOrder, const PixelRect& clip)
{
    for (DrawItem& item : items)
    {
        if (item.Layer == layer && item.Order >= fromOrder && item.Order < toOrder && !item.Clip)
            item.Clip = clip;
    }
}

} // namespace Quillaby::Platform::Render
