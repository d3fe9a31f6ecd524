/*
 * Restores the stored play time on the first frame, adds each focused frame's time to it, and
 * writes it back when the focus is lost. The handler puts itself into the runtime's slot only
 * after loading, so the static reading stays 0 and nothing is saved before then.
 */
#include "analytics/playtime_handler.h"

#include "analytics/analytics_events.h"
#include "engine/log/log.h"
#include "engine/runtime_local.h"

namespace Halvik::Vexlings {
namespace {

/// Some thirty years; a save that claims more is damaged.
constexpr float LongestPlaytime = 1e9f;

Ref<PlaytimeHandler>& Instance() {
    return RuntimeLocal<Ref<PlaytimeHandler>>();
}

} // namespace

float PlaytimeHandler::Playtime() {
    return Instance() ? static_cast<float>(std::chrono::round<std::chrono::seconds>(Instance()->_playtime).count()) : 0;
}

// Rounds down, so 119 seconds still count as minute 1.
int PlaytimeHandler::PlaytimeMinute() const {
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(_playtime).count());
}

void PlaytimeHandler::Inject(Container& services) {
    _saveSystem = services.Get<ISaveSystem>();
}

void PlaytimeHandler::OnCreate() {
    Object().KeepAcrossLoads();
}

void PlaytimeHandler::OnFirstFrame() {
    const float stored = Clamp(_saveSystem->GetValue(PlaytimeKey, 0.0f), 0.0f, LongestPlaytime);
    _playtime = Seconds(stored);
    // Minutes reached in earlier runs must not be reported again: with 125 seconds stored this is
    // 2, and the next report is minute 3 at 180 seconds.
    _lastPlaytimeMinute = PlaytimeMinute();
    Log::Info("Playtime loaded: {} (on minute {})", stored, _lastPlaytimeMinute);
    Instance() = this;
    _hasFocus = true;
}

void PlaytimeHandler::OnUpdate() {
    if (!_hasFocus)
        return;
    _playtime += Seconds(Time::UnscaledDelta());
    // A frame that crosses several minutes reports only the last of them.
    if (PlaytimeMinute() > _lastPlaytimeMinute) {
        _lastPlaytimeMinute = PlaytimeMinute();
        AnalyticsEvents::PlaytimeReached(_lastPlaytimeMinute);
    }
}

void PlaytimeHandler::OnFocusChanged(bool hasFocus) {
    // Before the first frame there is only a zero to put over the stored time.
    if (!hasFocus && Instance() == this)
        _saveSystem->TrySetValue(PlaytimeKey, static_cast<float>(_playtime.count()));
    _hasFocus = hasFocus;
}

} // namespace Halvik::Vexlings
