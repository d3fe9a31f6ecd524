#pragma once

#include "engine/namespace.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Halvik::Engine {

class PluginObject;

/// What can cross the bridge; the first alternative is the result of a method without one.
using PluginValue = std::variant<std::monostate, bool, int, float, std::shared_ptr<const PluginObject>>;
using PluginArguments = std::vector<PluginValue>;

/// An object or a class of a native plug-in, whose methods are called by name.
class PluginObject {
public:
    using Methods = std::map<std::string, std::function<PluginValue(const PluginArguments&)>>;

    explicit PluginObject(Methods methods) : _methods(std::move(methods)) {}

    /// Throws for an unknown method and for a result of another type.
    template <class Result = std::monostate>
    Result Call(const std::string& method, const PluginArguments& arguments = {}) const {
        return std::get<Result>(Invoke(method, arguments));
    }

private:
    PluginValue Invoke(const std::string& method, const PluginArguments& arguments) const;

    Methods _methods;
};

/// Finds the classes of the phone's plug-ins by name. On a desktop it starts out with stand-ins for them: a screen that
/// is the game's own, and no vibration.
class PluginBridge {
public:
    PluginBridge();
    static PluginBridge& Get();

    /// Defines or replaces a class whose static method "Instance" gives one object with these methods.
    void RegisterSingleton(const std::string& className, PluginObject::Methods methods);
    /// Its methods are the class's static ones. Throws for an unknown class.
    const PluginObject& FindClass(const std::string& className) const;

private:
    std::map<std::string, PluginObject> _classes;
};

} // namespace Halvik::Engine
