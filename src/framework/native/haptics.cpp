/*
 * Maps each kind of feedback to a profile from the setup and sends its duration and amplitude to
 * the plug-in object, which is fetched once at construction. All kinds share the cooldown in
 * Vibrate, so a request that comes too early is lost, not queued.
 */
#include "framework/native/haptics.h"

#include "engine/platform/plugin_bridge.h"

namespace Halvik::Native {

HapticAndroid::HapticAndroid(const Setup& setup)
    : _setup(setup), _plugin(PluginBridge::Get()
                                 .FindClass("com.halvik.halviknative.HapticActivity")
                                 .Call<std::shared_ptr<const PluginObject>>("Instance")),
      _supported(_plugin->Call<bool>("hapticSupported")) {}

void HapticAndroid::HapticSelection() {
    Vibrate(_setup.Select);
}

void HapticAndroid::HapticNotification(HapticNotificationType type) {
    switch (type) {
    case HapticNotificationType::Success: return Vibrate(_setup.SuccessNotification);
    case HapticNotificationType::Warning: return Vibrate(_setup.WarningNotification);
    case HapticNotificationType::Error: return Vibrate(_setup.ErrorNotification);
    }
}

void HapticAndroid::HapticImpact(HapticImpactType type) {
    switch (type) {
    case HapticImpactType::Light: return Vibrate(_setup.LightImpact);
    case HapticImpactType::Medium: return Vibrate(_setup.MediumImpact);
    case HapticImpactType::Heavy: return Vibrate(_setup.HeavyImpact);
    }
}

// Leaves the cooldown running, so new requests still wait out the cancelled vibration's time.
void HapticAndroid::HapticCancel() {
    _plugin->Call("hapticCancel");
}

// Does not look at _supported; HapticManager does so before it calls.
void HapticAndroid::Vibrate(VibrationProfile profile) {
    if (_onCooldown)
        return;
    _plugin->Call("vibrate", {profile.DurationMs, profile.Amplitude});
    _onCooldown = true;
    // A light impact of 20 ms blocks further requests for 65 ms in all with the default cooldown.
    After(std::chrono::milliseconds(profile.DurationMs) + _setup.CooldownTime, [this] { _onCooldown = false; });
}

} // namespace Halvik::Native
