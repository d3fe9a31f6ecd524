#pragma once

#include <utility>

namespace Halvik::Vexlings {

/// Carries the last match's placement, and the chest it may have earned, back to the main menu.
class RunHandler {
public:
    /// A placement above 0 leaves a reward pending.
    void SetPlayerPlacement(int placement) {
        _newReward = placement > 0;
        _playerPlacement = placement;
    }

    /// True once for each reward.
    bool HasReward(int& placement) {
        placement = _playerPlacement;
        return std::exchange(_newReward, false);
    }

    bool NewReward() const { return _newReward; }
    int PlayerPlacement() const { return _playerPlacement; }

    /// Nothing of a run outlasts the process.
    void SaveData() {}

private:
    int _playerPlacement = -1;
    bool _newReward = false;
};

} // namespace Halvik::Vexlings
