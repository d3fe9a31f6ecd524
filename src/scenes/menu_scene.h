#pragma once

#include "engine/scene/scene.h"

namespace Halvik::Vexlings {

struct GameContent;

/// The menu needs the project's services and no more.
class MenuSceneInstaller : public Installer {
public:
    void InstallBindings(Container& /*services*/) override {}
};

/// Its buttons are named "Battle", "Deck", "Back", "Versus1" to "Versus3" (by opponents), "Shared2" to "Shared4" (by
/// players), "OpenChest" and "ClaimChest".
void BuildMenuScene(Scene& scene, const GameContent& content);

} // namespace Halvik::Vexlings
