#pragma once

#include "engine/namespace.h"

#include <memory>

namespace Halvik::Engine {
class PluginObject;
}

namespace Halvik::Native {

/// A device's screen, in pixels.
class IScreenNative {
public:
    virtual ~IScreenNative() = default;

    virtual int GetScreenScaleFactor() const = 0;
    virtual int GetScreenWidth() const = 0;
    virtual int GetScreenHeight() const = 0;
};

/// Asks the phone's plug-in.
class ScreenAndroid final : public IScreenNative {
public:
    ScreenAndroid();

    /// Rounded, halves to the even neighbour.
    int GetScreenScaleFactor() const override;
    int GetScreenWidth() const override;
    int GetScreenHeight() const override;

private:
    std::shared_ptr<const PluginObject> _plugin;
};

/// Asks the engine.
class ScreenEditor final : public IScreenNative {
public:
    int GetScreenScaleFactor() const override { return 1; }
    int GetScreenWidth() const override;
    int GetScreenHeight() const override;
};

/// The screen's measures, for whatever is placed along its edges.
class ScreenManager {
public:
    int GetScreenScaleFactor() const { return _screenNative->GetScreenScaleFactor(); }
    int GetScreenWidth() const { return _screenNative->GetScreenWidth(); }
    int GetScreenHeight() const { return _screenNative->GetScreenHeight(); }

private:
    std::unique_ptr<IScreenNative> _screenNative = std::make_unique<ScreenAndroid>();
};

} // namespace Halvik::Native
