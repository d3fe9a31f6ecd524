/*
 * Reads the screen's measures from a plug-in object on Android or from the engine's runtime
 * otherwise. ScreenAndroid looks its object up once, on construction, and each getter then asks it
 * afresh.
 */
#include "framework/native/screen_manager.h"

#include "engine/platform/plugin_bridge.h"
#include "engine/runtime.h"

#include <cmath>

namespace Halvik::Native {

ScreenAndroid::ScreenAndroid()
    : _plugin(PluginBridge::Get()
                  .FindClass("com.halvik.halviknative.ScreenPropertiesActivity")
                  .Call<std::shared_ptr<const PluginObject>>("Instance")) {}

int ScreenAndroid::GetScreenScaleFactor() const {
    // A plain cast would cut 2.75 to 2; lrint gives 3, and by default turns 2.5 into 2.
    return static_cast<int>(std::lrint(_plugin->Call<float>("getScreenScaleFactor")));
}

int ScreenAndroid::GetScreenWidth() const {
    return _plugin->Call<int>("getScreenWidth");
}

int ScreenAndroid::GetScreenHeight() const {
    return _plugin->Call<int>("getScreenHeight");
}

int ScreenEditor::GetScreenWidth() const {
    return static_cast<int>(Runtime::Current().ScreenSize().x);
}

int ScreenEditor::GetScreenHeight() const {
    return static_cast<int>(Runtime::Current().ScreenSize().y);
}

} // namespace Halvik::Native
