#pragma once

#include "engine/namespace.h"

#include <memory>

namespace Halvik::Engine {
namespace Detail {

/// Keeps the value until the current runtime ends, and then clears the slot. Throws when no runtime is running.
void KeepForRuntime(void*& slot, std::shared_ptr<void> value);

template <class T>
inline void* runtimeSlot = nullptr;

} // namespace Detail

/// The current runtime's one T, made at first use: what would be a static variable, but afresh for every game.
/// These outlive all scenes and services, and end in reverse order of creation.
template <class T>
T& RuntimeLocal() {
    if (!Detail::runtimeSlot<T>) [[unlikely]]
        Detail::KeepForRuntime(Detail::runtimeSlot<T>, std::make_shared<T>());
    return *static_cast<T*>(Detail::runtimeSlot<T>);
}

} // namespace Halvik::Engine
