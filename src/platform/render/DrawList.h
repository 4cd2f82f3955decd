#pragma once

#include "platform/render/DrawItem.h"
#include "platform/render/PixelSize.h"

#include <optional>
#include <span>
#include <vector>

namespace Quillaby::Platform::Render
{

// The quads of one frame. Sources add to it in any order; Sort puts it in
// drawing order: by layer, then order, then insertion (stable).
class DrawList
{
public:
    DrawList() { items.reserve(1024); }

    void Clear()
    {
        items.clear();
        nextSequence = 0;
    }
    void Add(int layer, int order, const DrawCommand& command,
             std::optional<PixelRect> clip = std::nullopt)
    {
        items.push_back({layer, order, nextSequence++, command, clip});
    }
    void Sort();
    // Items of `layer` with an order in [fromOrder, toOrder) and no clip of
    // their own get `clip`.
    void ClipOrders(int layer, int fromOrder, int toOrder, const PixelRect& clip);

    // The rectangle of `screen` holding every quad that differs from
    // `before`: the quads between the two lists' common head and tail, in
    // either list. Nothing when no pixel of the screen can differ.
    std::optional<PixelRect> ChangedRegion(const DrawList& before, PixelSize screen) const;

    std::span<const DrawItem> Items() const { return items; }
    std::size_t Size() const { return items.size(); }
    friend bool operator==(const DrawList& a, const DrawList& b) { return a.items == b.items; }

private:
    std::vector<DrawItem> items;
    std::uint32_t nextSequence = 0;
};

} // namespace Quillaby::Platform::Render
