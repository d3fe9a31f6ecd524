#pragma once

#include "engine/injection/installer.h"
#include "framework/input/input_system.h"

namespace Halvik {

/// Binds the touch router, as an installer that is added to a scene.
class InputSystemInstallerObject : public Installer {
public:
    explicit InputSystemInstallerObject(Ref<InputSystem::InputSystem> inputSystem)
        : _inputSystem(std::move(inputSystem)) {}

    void InstallBindings(Container& services) override { services.Bind(_inputSystem); }

private:
    Ref<InputSystem::InputSystem> _inputSystem;
};

} // namespace Halvik

namespace Halvik::InputSystem {

/// The same installer as a component of one of the scene's objects.
class InputSystemInstaller : public Component, public InputSystemInstallerObject {
public:
    using InputSystemInstallerObject::InputSystemInstallerObject;
};

} // namespace Halvik::InputSystem
