#pragma once

#include "engine/runtime_local.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Halvik::Engine {

/// All components of one kind, so that the engine need not search the scenes for them. A component joins in its
/// constructor and drops out by itself when it is destroyed.
template <class T>
class Roster {
public:
    static void Join(T& component) {
        auto& members = RuntimeLocal<Roster>()._members;
        if (members.size() == members.capacity()) {
            std::erase_if(members, [](const Ref<T>& member) { return !member; });
            members.reserve(2 * members.size());
        }
        members.emplace_back(component);
    }

    /// Calls `visit` with each that is running, in order of creation. It must not create another.
    template <class F>
    static void ForEachRunning(F visit) {
        for (const Ref<T>& member : RuntimeLocal<Roster>()._members) {
            if (T* component = member.Get(); component && component->IsRunning())
                visit(*component);
        }
    }

private:
    std::vector<Ref<T>> _members;
};

} // namespace Halvik::Engine
