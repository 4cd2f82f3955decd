/*
 * Type erasure for a callable: the object is built in the storage buffer, or on the heap with its
 * pointer in the buffer, and ops points to the table of functions that know its real type. A null
 * ops means empty, and the rest relies on that: storage holds a live object or pointer only while
 * ops is set. Moving hands the callable over and leaves the source empty.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Quillaby::Platform
{

template <class Signature, std::size_t Capacity = 48> class SmallFunction;

template <class T> inline constexpr bool IsStdFunction = false;
template <class Signature> inline constexpr bool IsStdFunction<std::function<Signature>> = true;

// A move-only callable that keeps callables of up to `Capacity` bytes inside
// itself, so storing one does not allocate: a lambda capturing an ObjectRef
// and a few pointers, or a whole std::function, fits. Bigger callables (or
// ones that may throw when moved) go to the heap. Empty function pointers and
// std::functions make an empty SmallFunction.
template <class R, class... Args, std::size_t Capacity> class SmallFunction<R(Args...), Capacity>
{
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    // The wrapper itself is excluded so that moves pick the move constructor. Invocability is
    // tested on D& because the stored callable is called as an lvalue.
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>)
        SmallFunction(F&& callable)
    {
        if (IsEmpty(callable))
            return;
        if constexpr (FitsInside<D>)
        {
            ::new (static_cast<void*>(storage)) D(std::forward<F>(callable));
            ops = &Inside<D>::Table;
        }
        else
        {
            ::new (static_cast<void*>(storage)) D*(new D(std::forward<F>(callable)));
            ops = &OnHeap<D>::Table;
        }
    }

    SmallFunction(SmallFunction&& other) noexcept { Take(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept
    {
        // Without this test a self-move would destroy the callable in Clear and leave the object
        // empty.
        if (this != &other)
        {
            Clear();
            Take(other);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Clear(); }

    explicit operator bool() const { return ops != nullptr; }

    // Needs a non-empty function, as ops is used without a test. Storage is mutable, so a const
    // wrapper can still run a lambda that changes its captures.
    R operator()(Args... args) const { return ops->Call(storage, std::forward<Args>(args)...); }

private:
    struct Ops
    {
        R (*Call)(void*, Args&&...);
        void (*Move)(void* from, void* to) noexcept;
        void (*Destroy)(void*) noexcept;
    };

    // Ops::Move is noexcept, so a callable whose own move may throw cannot live inside. At the
    // default capacity a 48-byte callable fits and a 49-byte one goes to the heap.
    template <class D>
    static constexpr bool FitsInside =
        sizeof(D) <= Capacity &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D> struct Inside
    {
        static D& Get(void* at) { return *std::launder(static_cast<D*>(at)); }
        static R Call(void* at, Args&&... args)
        {
            return std::invoke(Get(at), std::forward<Args>(args)...);
        }
        // Builds the object at its new place and ends the old one, so the source needs no Destroy
        // afterwards.
        static void Move(void* from, void* to) noexcept
        {
            ::new (to) D(std::move(Get(from)));
            Get(from).~D();
        }
        static void Destroy(void* at) noexcept { Get(at).~D(); }
        static constexpr Ops Table{&Call, &Move, &Destroy};
    };

    template <class D> struct OnHeap
    {
        static D*& Get(void* at) { return *std::launder(static_cast<D**>(at)); }
        static R Call(void* at, Args&&... args)
        {
            return std::invoke(*Get(at), std::forward<Args>(args)...);
        }
        // Copies only the pointer; the callable stays where it is and the new storage owns it.
        static void Move(void* from, void* to) noexcept { ::new (to) D*(Get(from)); }
        static void Destroy(void* at) noexcept { delete Get(at); }
        static constexpr Ops Table{&Call, &Move, &Destroy};
    };

    template <class D> static bool IsEmpty(const D& callable)
    {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>)
            return callable == nullptr;
        else if constexpr (IsStdFunction<D>)
            return !callable;
        else
            return false;
    }

    void Take(SmallFunction& other) noexcept
    {
        if (!other.ops)
            return;
        other.ops->Move(other.storage, storage);
        ops = std::exchange(other.ops, nullptr);
    }

    void Clear() noexcept
    {
        // ops is null before the destructor runs, so code reached from it sees an empty function
        // and cannot destroy the callable twice.
        if (ops)
            std::exchange(ops, nullptr)->Destroy(storage);
    }

    alignas(std::max_align_t) mutable std::byte storage[Capacity];
    const Ops* ops = nullptr;
};

} // namespace Quillaby::Platform
