/*
 * Keeps layer names in a fixed array whose index is the layer number, with an empty string marking
 * a free slot. Lookups scan the array, and masks are built from the indices found.
 */
#include "platform/physics/PhysicsLayers.h"

#include <cassert>

namespace Quillaby::Platform::Physics
{

PhysicsLayers::PhysicsLayers()
{
    names[Default] = "Default";
    names[Tile] = "Tile";
    names[Slot] = "Slot";
    names[Blocker] = "Blocker";
    names[Collectible] = "Collectible";
    names[Ui] = "UI";
}

int PhysicsLayers::Add(std::string_view name)
{
    assert(!name.empty() && "a physics layer needs a name");
    if (int known = IndexOf(name); known >= 0)
        return known;
    // The lowest free slot is taken, so the first name added after the six built-in ones gets
    // index 6.
    for (int layer = 0; layer < Count; ++layer)
    {
        if (names[std::size_t(layer)].empty())
        {
            names[std::size_t(layer)] = name;
            return layer;
        }
    }
    return -1;
}

int PhysicsLayers::IndexOf(std::string_view name) const
{
    for (int layer = 0; layer < Count; ++layer)
    {
        // An empty name must not match, or it would find the first free slot.
        if (!name.empty() && names[std::size_t(layer)] == name)
            return layer;
    }
    return -1;
}

std::string_view PhysicsLayers::NameOf(int layer) const
{
    return layer >= 0 && layer < Count ? std::string_view(names[std::size_t(layer)]) : "";
}

LayerMask PhysicsLayers::Mask(std::initializer_list<std::string_view> layerNames) const
{
    LayerMask mask;
    for (std::string_view name : layerNames)
    {
        int layer = IndexOf(name);
        assert(layer >= 0 && "unknown physics layer name");
        // Where asserts are compiled out, an unknown name is skipped, as shifting by -1 would be
        // undefined.
        if (layer >= 0)
            mask = mask | LayerMask::Of(layer);
    }
    return mask;
}

} // namespace Quillaby::Platform::Physics
