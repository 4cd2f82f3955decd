/*
 * Puts the quads of a frame into drawing order and applies a clip to a range of them by rewriting
 * the items in place.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Quillaby::Platform::Render
{

void DrawList::Sort()
{
    std::sort(items.begin(), items.end(),
              [](const DrawItem& a, const DrawItem& b)
              {
                  if (a.Layer != b.Layer)
                      return a.Layer < b.Layer;
                  if (a.Order != b.Order)
                      return a.Order < b.Order;
                  // std::sort is not stable, so the sequence number breaks ties in insertion
                  // order.
                  return a.Sequence < b.Sequence;
              });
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
