#pragma once

#include "engine/scene/component.h"
#include "framework/save/i_save_system.h"

namespace Halvik::Lite::Bootstrap {

/// Loads the shared save as the start-up scene is created, ahead of every first frame that reads it.
class GameInitializer : public Component {
public:
    void Inject(Container& services) override { _saveSystem = services.Get<ISaveSystem>(); }

    void OnCreate() override {
        Utils::TrySaveOperation([this] { _saveSystem->InitSaveData(); });
    }

private:
    Ref<ISaveSystem> _saveSystem;
};

} // namespace Halvik::Lite::Bootstrap
