#pragma once

#include "engine/scene/scene_manager.h"

namespace Halvik::Vexlings {

/// For a button that starts the active scene over.
class ResetScene : public Component {
public:
    void ResetCurrentScene() { SceneManager::Get().Load(SceneManager::Get().ActiveScene().BuildIndex()); }
};

} // namespace Halvik::Vexlings
