#pragma once

#include <cassert>
#include <typeindex>
#include <unordered_map>

namespace Quillaby::Platform
{

// The platform's shared objects (entity world, draw list, physics world, input,
// audio, store...) as one registry per engine, so a module reaches another
// through the scene it lives in, never through a global. The provider keeps
// ownership and must outlive every user.
class Services
{
public:
    template <class T> void Provide(T& service) { services[std::type_index(typeid(T))] = &service; }

    template <class T> void Withdraw() { services.erase(std::type_index(typeid(T))); }

    template <class T> T* Find() const
    {
        auto found = services.find(std::type_index(typeid(T)));
        return found == services.end() ? nullptr : static_cast<T*>(found->second);
    }

    template <class T> T& Get() const
    {
        T* service = Find<T>();
        assert(service && "service not provided");
        return *service;
    }

private:
    std::unordered_map<std::type_index, void*> services;
};

} // namespace Quillaby::Platform
