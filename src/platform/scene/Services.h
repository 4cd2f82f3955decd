#pragma once

#include <cassert>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillaby::Platform
{

// The platform's shared objects (entity world, draw list, physics world, input,
// audio, store...) as one registry per engine, so a module reaches another
// through the scene it lives in, never through a global. The provider keeps
// ownership and must outlive every user.
class Services
{
public:
    template <class T> void Provide(T& service)
    {
        if (void** held = Slot(typeid(T)))
            *held = &service;
        else
            services.emplace_back(&typeid(T), &service);
    }

    template <class T> void Withdraw()
    {
        std::erase_if(services, [](const auto& entry) { return *entry.first == typeid(T); });
    }

    template <class T> T* Find() const
    {
        void* const* held = Slot(typeid(T));
        return held ? static_cast<T*>(*held) : nullptr;
    }

    template <class T> T& Get() const
    {
        T* service = Find<T>();
        assert(service && "service not provided");
        return *service;
    }

private:
    // Asked for many times a frame, among a score of services: the address
    // test is enough within one linked program and costs no hashing.
    void** Slot(const std::type_info& type)
    {
        return const_cast<void**>(std::as_const(*this).Slot(type));
    }
    void* const* Slot(const std::type_info& type) const
    {
        for (const auto& [held, service] : services)
        {
            if (held == &type)
                return &service;
        }
        for (const auto& [held, service] : services)
        {
            if (*held == type)
                return &service;
        }
        return nullptr;
    }

    std::vector<std::pair<const std::type_info*, void*>> services;
};

} // namespace Quillaby::Platform
