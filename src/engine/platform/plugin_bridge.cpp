/*
 * Answers plug-in calls by name from tables of functions. The constructor registers the desktop
 * classes; FindClass returns a class, its "Instance" method returns the object behind it, and
 * calls on that object reach the functions through Invoke. An unknown class or method throws.
 */
#include "engine/platform/plugin_bridge.h"

#include "engine/runtime.h"

#include <stdexcept>

namespace Halvik::Engine {
namespace {

// The empty value holds std::monostate, which Call expects when no result type is named.
PluginValue DoNothing(const PluginArguments& /*arguments*/) {
    return {};
}

PluginObject::Methods DesktopHaptics() {
    return {
        {"hapticSupported", [](const PluginArguments&) { return false; }},
        {"vibrate", DoNothing},
        {"hapticCancel", DoNothing},
    };
}

// Call reads results with std::get, which does not convert: the scale must be asked for as a float
// and the sizes, cut to whole numbers, as ints.
PluginObject::Methods DesktopScreen() {
    return {
        {"getScreenScaleFactor", [](const PluginArguments&) { return 1.0f; }},
        {"getScreenWidth", [](const PluginArguments&) { return static_cast<int>(Runtime::Current().ScreenSize().x); }},
        {"getScreenHeight", [](const PluginArguments&) { return static_cast<int>(Runtime::Current().ScreenSize().y); }},
    };
}

} // namespace

PluginValue PluginObject::Invoke(const std::string& method, const PluginArguments& arguments) const {
    const auto found = _methods.find(method);
    if (found == _methods.end())
        throw std::runtime_error("The plug-in has no method " + method);
    return found->second(arguments);
}

PluginBridge::PluginBridge() {
    RegisterSingleton("com.halvik.halviknative.HapticActivity", DesktopHaptics());
    RegisterSingleton("com.halvik.halviknative.ScreenPropertiesActivity", DesktopScreen());
}

PluginBridge& PluginBridge::Get() {
    return RuntimeLocal<PluginBridge>();
}

void PluginBridge::RegisterSingleton(const std::string& className, PluginObject::Methods methods) {
    // The lambda shares ownership, so repeated "Instance" calls give the same object, and one
    // already handed out survives the replacement of its class.
    auto instance = std::make_shared<const PluginObject>(std::move(methods));
    PluginObject::Methods statics{{"Instance", [instance](const PluginArguments&) { return instance; }}};
    // A reference from an earlier FindClass stays valid after a replacement, but then leads to the
    // new methods.
    _classes.insert_or_assign(className, PluginObject(std::move(statics)));
}

const PluginObject& PluginBridge::FindClass(const std::string& className) const {
    const auto found = _classes.find(className);
    if (found == _classes.end())
        throw std::runtime_error("There is no plug-in class " + className);
    return found->second;
}

} // namespace Halvik::Engine
