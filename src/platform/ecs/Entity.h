#pragma once

#include <cstdint>
#include <functional>

namespace Quillaby::Platform::Ecs
{

// A handle to an entity of the World. An index that is reused gets a new
// version, so a handle kept from before never matches the new entity.
struct Entity
{
    std::int32_t Index = 0;
    std::int32_t Version = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return Index == 0 && Version == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
};

} // namespace Quillaby::Platform::Ecs

template <> struct std::hash<Quillaby::Platform::Ecs::Entity>
{
    std::size_t operator()(Quillaby::Platform::Ecs::Entity e) const noexcept
    {
        return std::hash<std::uint64_t>()((std::uint64_t(std::uint32_t(e.Index)) << 32) |
                                          std::uint32_t(e.Version));
    }
};
