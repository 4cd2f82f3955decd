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
                  return a.Sequence < b.Sequence;
              });
}

} // namespace Quillaby::Platform::Render
