/*
 * Provides the runtime's one locator and the list whose shared pointers keep objects alive.
 */
#include "framework/services/service_locator.h"

#include "engine/runtime_local.h"

#include <algorithm>

namespace Halvik::Lite::AntiPattern {

ServiceLocator& ServiceLocator::Instance() {
    return RuntimeLocal<ServiceLocator>();
}

void ServiceLocator::AddToIndestructible(std::shared_ptr<const void> obj) {
    // Pointers are compared, so adding an object twice stores it once and one removal lets go of
    // it.
    if (std::ranges::find(_indestructibleInstances, obj) == _indestructibleInstances.end())
        _indestructibleInstances.push_back(std::move(obj));
}

void ServiceLocator::RemoveFromNonDestroyable(const std::shared_ptr<const void>& obj) {
    std::erase(_indestructibleInstances, obj);
}

} // namespace Halvik::Lite::AntiPattern
