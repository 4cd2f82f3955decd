#pragma once

#include "platform/physics/LayerMask.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Quillaby::Platform::Physics
{

// The named physics layers: name ↔ layer index (the bit of a LayerMask).
// Made with "Default" 0, "Tile" 1, "Slot" 2, "Blocker" 3, "Collectible" 4
// and "UI" 5; more can be added up to Count.
class PhysicsLayers
{
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int Tile = 1;
    static constexpr int Slot = 2;
    static constexpr int Blocker = 3;
    static constexpr int Collectible = 4;
    static constexpr int Ui = 5;

    PhysicsLayers();

    // The layer's index, the existing one for a known name; -1 when all are taken.
    int Add(std::string_view name);
    // -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    // Empty for an unused index.
    std::string_view NameOf(int layer) const;
    // Every name must be a known layer (asserted).
    LayerMask Mask(std::initializer_list<std::string_view> layerNames) const;

private:
    std::array<std::string, Count> names;
};

} // namespace Quillaby::Platform::Physics
