#pragma once

#include "engine/scene/component.h"

namespace Halvik {

/// Drifts its object to the left on game time, round and round a loop that is centred on the world's origin.
class CloudBehavior : public Component {
public:
    /// In units per second.
    static constexpr float Speed = 1;
    static constexpr float LoopLength = 160;

    void OnUpdate() override;
};

} // namespace Halvik
