/*
 * Separates what the game asks for, a kind of feedback, from how a device plays it. HapticManager
 * talks to the interface alone, so an implementation can be swapped without touching the callers.
 * The Android one turns each kind into a vibration profile, and the editor one ignores every
 * request.
 */
#pragma once

#include "engine/reactive/owner.h"

namespace Halvik::Engine {
// A declaration is enough, because shared_ptr can hold an incomplete type.
class PluginObject;
}

namespace Halvik::Native {

enum class HapticNotificationType { Success, Warning, Error };
enum class HapticImpactType { Light, Medium, Heavy };

/// A device's way to vibrate.
class IHapticNative {
public:
    // HapticManager deletes its implementation through this interface, which needs a virtual
    // destructor.
    virtual ~IHapticNative() = default;

    // While this is false, HapticManager passes on no request, not even a cancel.
    virtual bool HapticSupported() const = 0;
    virtual void HapticSelection() = 0;
    virtual void HapticNotification(HapticNotificationType type) = 0;
    virtual void HapticImpact(HapticImpactType type) = 0;
    virtual void HapticCancel() = 0;
};

struct VibrationProfile {
    int DurationMs = 0;
    /// From 1 to 255.
    int Amplitude = 1;
};

/// Vibrates through the phone's plug-in. Requests are dropped while a vibration runs, and for a short while after it.
class HapticAndroid final : public IHapticNative, public Owner {
public:
    struct Setup {
        Seconds CooldownTime = 45ms;
        // Each profile gives the duration in milliseconds first, then the amplitude.
        VibrationProfile SuccessNotification{100, 120};
        VibrationProfile WarningNotification{120, 200};
        VibrationProfile ErrorNotification{180, 220};
        VibrationProfile LightImpact{20, 40};
        VibrationProfile MediumImpact{40, 120};
        VibrationProfile HeavyImpact{80, 255};
        VibrationProfile Select{10, 5};
    };

    explicit HapticAndroid(const Setup& setup);

    bool HapticSupported() const override { return _supported; }
    void HapticSelection() override;
    void HapticNotification(HapticNotificationType type) override;
    void HapticImpact(HapticImpactType type) override;
    void HapticCancel() override;

private:
    void Vibrate(VibrationProfile profile);

    Setup _setup;
    // Must stay above _supported, whose initialiser calls the plug-in; members are initialised in
    // the order of declaration.
    std::shared_ptr<const PluginObject> _plugin;
    bool _supported;
    // True from the vibrate call until the duration and the cooldown have both passed.
    bool _onCooldown = false;
};

/// For a machine that cannot vibrate.
class HapticEditor final : public IHapticNative {
public:
    bool HapticSupported() const override { return false; }
    void HapticSelection() override {}
    void HapticNotification(HapticNotificationType /*type*/) override {}
    void HapticImpact(HapticImpactType /*type*/) override {}
    void HapticCancel() override {}
};

} // namespace Halvik::Native
