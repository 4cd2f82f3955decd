/*
 * Keeps components in pages of 64 cells made on demand, with a bit per cell telling whether an
 * object lives there. Emplace constructs in the cell and Remove destroys in it, and both keep the
 * bit and the count in step. The overrides that take raw bytes serve callers that hold only an
 * IComponentPool; FromBytes turns the bytes into a T for the typed methods.
 */
#pragma once

#include "platform/ecs/IComponentPool.h"

#include <bitset>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace Quillaby::Platform::Ecs
{

// Components of one type stored in fixed pages indexed by entity index: O(1)
// access, and a component never moves while it exists, so references handed
// out by queries stay valid while other components are added or removed.
template <class T> class ComponentPool final : public IComponentPool
{
public:
    static_assert(std::is_default_constructible_v<T>, "components need a default value");

    ComponentPool() = default;
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;
    ~ComponentPool() override
    {
        // Storage is raw bytes, so the components' destructors run only if called from here.
        for (std::size_t page = 0; page < pages.size(); ++page)
        {
            for (int offset = 0; offset < PageSize; ++offset)
            {
                if (pages[page] && pages[page]->Present[offset])
                {
                    Remove(int(page) * PageSize + offset);
                }
            }
        }
    }

    T& Emplace(int index, const T& value)
    {
        Page& page = PageOf(index);
        int offset = index % PageSize;
        // Building over a live component would skip its destructor and count it twice.
        assert(!page.Present[offset] && "component already present");
        page.Present[offset] = true;
        ++size;
        return *new (page.Cell(offset)) T(value);
    }

    T& Get(int index)
    {
        assert(Has(index) && "component not present");
        // The cell is part of a byte array, so launder is needed to reach the T built in it.
        return *std::launder(pages[index / PageSize]->Cell(index % PageSize));
    }

    bool Has(int index) const
    {
        // Index 130 is page 2, offset 2. A page can be missing because it lies past the end or is
        // a null gap.
        std::size_t page = std::size_t(index / PageSize);
        return page < pages.size() && pages[page] && pages[page]->Present[index % PageSize];
    }

    void EmplaceDefault(int index) override { Emplace(index, T{}); }

    void EmplaceCopy(int index, const void* value) override { Emplace(index, FromBytes(value)); }

    void AssignCopy(int index, const void* value) override { Get(index) = FromBytes(value); }

    void Remove(int index) override
    {
        Get(index).~T();
        pages[index / PageSize]->Present[index % PageSize] = false;
        --size;
    }

    int Size() const override { return size; }

private:
    static constexpr int PageSize = 64;

    struct Page
    {
        alignas(T) std::byte Storage[sizeof(T) * PageSize];
        std::bitset<PageSize> Present;

        T* Cell(int offset) { return reinterpret_cast<T*>(Storage + sizeof(T) * offset); }
    };

    static T FromBytes(const void* value)
    {
        T result{};
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            // The bytes need not be aligned for T, so they are copied out rather than read through
            // a cast pointer.
            std::memcpy(&result, value, sizeof(T));
        }
        else
        {
            (void)value;
            assert(!"only trivially copyable components can be copied as bytes");
        }
        return result;
    }

    Page& PageOf(int index)
    {
        std::size_t page = std::size_t(index / PageSize);
        if (page >= pages.size())
        {
            // Pages skipped over stay null until used. Growing the vector moves only the pointers,
            // so the components stay put.
            pages.resize(page + 1);
        }
        if (!pages[page])
        {
            pages[page] = std::make_unique<Page>();
        }
        return *pages[page];
    }

    std::vector<std::unique_ptr<Page>> pages;
    int size = 0;
};

} // namespace Quillaby::Platform::Ecs
