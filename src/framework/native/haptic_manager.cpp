/*
 * Passes requests on to one implementation, chosen at construction, while haptics are enabled and
 * supported.
 */
#include "framework/native/haptic_manager.h"

namespace Halvik::Native {

// A null argument is replaced by the Android implementation with its default setup, so the methods
// can use the pointer unchecked.
HapticManager::HapticManager(bool hapticEnabled, std::unique_ptr<IHapticNative> hapticNative)
    : _hapticNative(hapticNative ? std::move(hapticNative) : std::make_unique<HapticAndroid>(HapticAndroid::Setup{})),
      _hapticEnabled(hapticEnabled) {}

void HapticManager::HapticSelection() {
    if (HapticOn())
        _hapticNative->HapticSelection();
}

void HapticManager::HapticNotification(HapticNotificationType feedbackType) {
    if (HapticOn())
        _hapticNative->HapticNotification(feedbackType);
}

void HapticManager::HapticImpact(HapticImpactType feedbackType) {
    if (HapticOn())
        _hapticNative->HapticImpact(feedbackType);
}

// Gated like the others, so a running vibration has to be cancelled before haptics are switched
// off.
void HapticManager::HapticCancel() {
    if (HapticOn())
        _hapticNative->HapticCancel();
}

} // namespace Halvik::Native
