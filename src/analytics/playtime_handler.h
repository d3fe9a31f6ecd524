#pragma once

#include "engine/scene/component.h"
#include "framework/save/i_save_system.h"

namespace Halvik::Vexlings {

/// Counts the real time for which the game has had the focus, over all its starts, and reports each new whole minute.
/// The count is saved whenever the focus is lost.
class PlaytimeHandler : public Component {
public:
    static constexpr const char* PlaytimeKey = "TotalPlaytime";

    /// In whole seconds, halves to the even neighbour; 0 until a handler runs.
    static float Playtime();
    int PlaytimeMinute() const;

    void Inject(Container& services) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;

private:
    Ref<ISaveSystem> _saveSystem;
    /// Finer than the saved float, which after some days of play is too coarse to take a frame's time.
    Seconds _playtime{};
    int _lastPlaytimeMinute = 0;
    bool _hasFocus = true;
};

} // namespace Halvik::Vexlings
