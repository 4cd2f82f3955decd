#pragma once

#include <cstdint>

namespace Quillaby::Platform::Physics
{

// A set of physics layers, one bit per layer index.
struct LayerMask
{
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (Bits >> layer) & 1u; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.Bits | b.Bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

} // namespace Quillaby::Platform::Physics
