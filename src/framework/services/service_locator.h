#pragma once

#include "engine/log/log.h"
#include "engine/scene/ref.h"

#include <any>
#include <map>
#include <typeindex>
#include <vector>

namespace Halvik::Lite::AntiPattern {

/// Services by type, for code that cannot have them injected.
class ServiceLocator {
public:
    static ServiceLocator& Instance();

    /// The first service of a type stays.
    template <class T>
    void RegisterService(Ref<T> service) {
        if (!_registeredServices.try_emplace(typeid(T), std::move(service)).second)
            Log::Warning("Service of type {} already registered!", TypeName(typeid(T)));
    }

    template <class T>
    bool TryGetService(Ref<T>& service) const {
        const auto found = _registeredServices.find(typeid(T));
        if (found == _registeredServices.end()) {
            Log::Warning("Service of type {} not found!", TypeName(typeid(T)));
            service = nullptr;
            return false;
        }
        service = std::any_cast<Ref<T>>(found->second);
        return true;
    }

    /// Keeps an object alive until it is removed again or the game ends.
    void AddToIndestructible(std::shared_ptr<const void> obj);
    void RemoveFromNonDestroyable(const std::shared_ptr<const void>& obj);

private:
    std::map<std::type_index, std::any> _registeredServices;
    std::vector<std::shared_ptr<const void>> _indestructibleInstances;
};

} // namespace Halvik::Lite::AntiPattern
