/*
 * Binds the long-lived services in the order of their dependencies. The save system comes first
 * because the wallet, the upgrades and the shards all share it; the wallet precedes the upgrade
 * controller and the spells precede the shards, as each is passed to the other's constructor.
 */
#include "app/game_installer.h"

#include "engine/reactive/message_broker.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"
#include "framework/save/save_system_json.h"
#include "match/flow/match_settings.h"
#include "match/flow/run_handler.h"
#include "match/progression/permanent_upgrade_controller.h"
#include "match/progression/shard_inventory.h"

namespace Halvik::Lite::Bootstrap {

void GameInstaller::InstallBindings(Container& services) {
    using namespace Vexlings;
    using Utils::SaveSystemJson;

    const Ref<ISaveSystem> saveSystem = services.BindNew<ISaveSystem, SaveSystemJson>(SaveSystemJson::Setup{
        .FileName = "SaveData",
        .SaveCooldown = true,
        .SaveCooldownFrequency = 1s,
        .UseHash = true,
        .HashKey = _setup.SaveHashKey,
    });
    // The broker is the default one and not a new one, so code that uses MessageBroker::Default()
    // directly meets the same messages.
    services.Bind<MessageBroker>(MessageBroker::Default());
    services.BindNew<Native::HapticManager>();
    CoinWallet& wallet = services.BindNew<CoinWallet>(saveSystem);
    services.BindNew<PermanentUpgradeController>(_setup.UpgradeData, wallet, saveSystem);
    services.BindNew<RunHandler>();
    services.BindNew<Native::ScreenManager>();
    services.BindNew<MatchSettings>();
    const SpellInventory& spells = services.BindNew<SpellInventory>(_setup.Spells);
    services.BindNew<ShardInventory>(saveSystem, spells);
    // The loader comes from a template, so its object is created here, during installation.
    services.Bind<LevelLoader>(_setup.Loader.Instantiate());
}

} // namespace Halvik::Lite::Bootstrap
