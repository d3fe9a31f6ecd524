#pragma once

#include "engine/injection/installer.h"

namespace Halvik::Engine {
class TouchJoystick;
}

namespace Halvik::Vexlings {

class GameplayUIController;
class PositionIndicatorController;
class RoomHandler;
class SkillButtonBar;

/// Binds the parts of the gameplay scene that levels and characters need, and makes its one match.
class GameplaySceneInstaller : public Installer {
public:
    struct Setup {
        Ref<Vexlings::RoomHandler> RoomHandler;
        Ref<TouchJoystick> Fingers;
        Ref<SkillButtonBar> SkillBar;
        Ref<PositionIndicatorController> PosIndicator;
        Ref<Vexlings::GameplayUIController> GameplayUIController;
    };

    explicit GameplaySceneInstaller(Setup setup) : _setup(std::move(setup)) {}

    void InstallBindings(Container& services) override;

private:
    Setup _setup;
};

} // namespace Halvik::Vexlings
