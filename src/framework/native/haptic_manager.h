#pragma once

#include "framework/native/haptics.h"

namespace Halvik::Native {

/// The game's vibration feedback. It does nothing while it is switched off or the device cannot vibrate.
class HapticManager {
public:
    /// Without an implementation it uses the phone's.
    explicit HapticManager(bool hapticEnabled = true, std::unique_ptr<IHapticNative> hapticNative = nullptr);

    bool HapticSupported() const { return _hapticNative->HapticSupported(); }
    bool HapticEnabled() const { return _hapticEnabled; }
    bool HapticOn() const { return HapticSupported() && _hapticEnabled; }
    void ToggleHaptic() { _hapticEnabled = !_hapticEnabled; }

    void HapticSelection();
    void HapticNotification(HapticNotificationType feedbackType);
    void HapticImpact(HapticImpactType feedbackType);
    void HapticCancel();

private:
    std::unique_ptr<IHapticNative> _hapticNative;
    bool _hapticEnabled;
};

} // namespace Halvik::Native
