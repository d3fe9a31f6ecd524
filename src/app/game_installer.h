#pragma once

#include "engine/injection/installer.h"
#include "match/data/all_spells.h"
#include "match/data/permanent_upgrades_data.h"
#include "match/levels/level_loader.h"

namespace Halvik::Lite::Bootstrap {

/// Creates and binds the services that last as long as the game. The save is not loaded yet: the start-up scene does
/// that.
class GameInstaller : public Installer {
public:
    struct Setup {
        std::shared_ptr<const Vexlings::AllSpells> Spells{};
        std::shared_ptr<const Vexlings::PermanentUpgradesData> UpgradeData{};
        Template<Vexlings::LevelLoader> Loader{};
        int SaveHashKey = 0;
    };

    explicit GameInstaller(Setup setup) : _setup(std::move(setup)) {}

    void InstallBindings(Container& services) override;

private:
    Setup _setup;
};

} // namespace Halvik::Lite::Bootstrap
