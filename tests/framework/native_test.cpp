#include "engine/platform/plugin_bridge.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Native;
using NativeTest = EngineTest;

TEST_F(NativeTest, VibrationsKeepTheirCooldownAndObeyTheSwitch) {
    EXPECT_FALSE(HapticManager().HapticOn()) << "a desktop cannot vibrate";

    std::vector<PluginArguments> calls;
    const auto record = [&calls](const PluginArguments& arguments) {
        calls.push_back(arguments);
        return PluginValue{};
    };
    PluginBridge::Get().RegisterSingleton(
        "com.halvik.halviknative.HapticActivity",
        {{"hapticSupported", [](const auto&) { return true; }}, {"vibrate", record}, {"hapticCancel", record}});
    // Built after the plugin is registered; the manager made before it reported haptics as off.
    HapticManager haptics;

    haptics.HapticImpact(HapticImpactType::Light);
    Step(50ms);
    haptics.HapticCancel();
    haptics.HapticSelection();
    Step(15ms);
    haptics.ToggleHaptic();
    haptics.HapticSelection();
    haptics.ToggleHaptic();
    haptics.HapticNotification(HapticNotificationType::Error);

    // The cancel passes during the cooldown, but the selection 50 ms after the light impact is
    // held off by it. At 65 ms the next selection is stopped by the switch, and the error goes
    // through once the switch is on again.
    EXPECT_EQ(calls, (std::vector<PluginArguments>{{20, 40}, {}, {180, 220}}));
}

TEST_F(NativeTest, TheScreenIsTheGamesOwnAndItsScaleRoundsHalvesToEven) {
    EXPECT_EQ(ScreenManager().GetScreenWidth(), 1920);
    EXPECT_EQ(ScreenManager().GetScreenHeight(), 1080);

    for (const auto& [factor, rounded] : std::map<float, int>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.625f, 3}}) {
        // Registering the same name again replaces the plugin, so each round sees its own factor.
        // The lambda keeps a copy of it.
        PluginBridge::Get().RegisterSingleton("com.halvik.halviknative.ScreenPropertiesActivity",
                                              {{"getScreenScaleFactor", [f = factor](const auto&) { return f; }}});
        EXPECT_EQ(ScreenManager().GetScreenScaleFactor(), rounded);
    }
}

} // namespace
} // namespace Halvik::Testing
