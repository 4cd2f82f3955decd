/*
 * Stores membership in 64-bit words, so comparing two sets takes a few word operations rather than
 * a walk over ids. Of gets its ids from ComponentTypeId, which registers a type the first time it
 * is seen; Word and Bit then find the place of an id.
 */
#pragma once

#include "platform/ecs/ComponentRegistry.h"
#include "platform/ecs/ComponentTypeId.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace Quillaby::Platform::Ecs
{

// A set of component types, as a bit per type id.
class ComponentSet
{
public:
    template <class... T> static ComponentSet Of()
    {
        ComponentSet set;
        (set.Add(ComponentTypeId<T>()), ...);
        return set;
    }

    void Add(int typeId) { words[Word(typeId)] |= Bit(typeId); }
    void Remove(int typeId) { words[Word(typeId)] &= ~Bit(typeId); }
    bool Contains(int typeId) const { return (words[Word(typeId)] & Bit(typeId)) != 0; }

    // True when other is empty, whereas Intersects is then false.
    bool ContainsAll(const ComponentSet& other) const
    {
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            if ((words[i] & other.words[i]) != other.words[i])
            {
                return false;
            }
        }
        return true;
    }

    bool Intersects(const ComponentSet& other) const
    {
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            if ((words[i] & other.words[i]) != 0)
            {
                return true;
            }
        }
        return false;
    }

    bool IsEmpty() const { return *this == ComponentSet{}; }

    // Visits the type ids in ascending order.
    template <class F> void ForEach(F&& visit) const
    {
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            // Works on a copy of the word and clears its lowest set bit each round: binary 1010
            // visits 1, then 3.
            for (std::uint64_t rest = words[i]; rest != 0; rest &= rest - 1)
            {
                visit(int(i) * 64 + std::countr_zero(rest));
            }
        }
    }

    friend bool operator==(const ComponentSet&, const ComponentSet&) = default;

private:
    static std::size_t Word(int typeId)
    {
        assert(typeId >= 0 && typeId < MaxComponentTypes && "component type id out of range");
        return std::size_t(typeId / 64);
    }
    // The 1 must be 64 bits wide before the shift; id 70 is bit 6 of word 1.
    static std::uint64_t Bit(int typeId) { return std::uint64_t(1) << (typeId % 64); }

    // The division is exact only while MaxComponentTypes is a multiple of 64; 128 gives two words.
    std::array<std::uint64_t, MaxComponentTypes / 64> words{};
};

} // namespace Quillaby::Platform::Ecs
