#include "engine/injection/container.h"

#include <stdexcept>

namespace Halvik::Engine {

void Container::Clear() {
    while (!_bindings.empty()) {
        const Binding last = std::move(_bindings.back());
        _bindings.pop_back();
    }
    EndLifetime();
}

const void* Container::Find(const std::type_info& handleType) const {
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        if (*binding->HandleType == handleType)
            return binding->Handle.get();
    }
    return _parent ? _parent->Find(handleType) : nullptr;
}

void Container::ThrowUnbound(const std::type_info& type) {
    throw std::logic_error("Nothing is bound as " + TypeName(type));
}

} // namespace Halvik::Engine
