#pragma once

#include "framework/input/input_system.h"

namespace Halvik::InputSystem {

/// Calls an action when a finger lifts soon after it came down.
class TapComponent : public TouchListener {
public:
    static constexpr Seconds THRESHOLD = 0.2s;

    void Construct(Ref<InputSystem> inputSystem) override;

    const Callback& TapAction() const { return _tapAction; }
    void SetTapAction(Callback action) { _tapAction = std::move(action); }

    void OnUpdate() override;

private:
    void TestTap();

    Callback _tapAction;
    Seconds _elapsedTime{};
    bool _isTouching = false;
};

} // namespace Halvik::InputSystem
