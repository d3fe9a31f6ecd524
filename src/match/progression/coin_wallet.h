#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/ref.h"
#include "framework/save/i_save_system.h"

namespace Halvik::Vexlings {

/// The player's coins, saved on every change. The balance reads 0 until it is loaded, which happens shortly after
/// start-up or ahead of the first change.
class CoinWallet : public Owner {
public:
    static constexpr Seconds LoadDelay = 2s;

    explicit CoinWallet(Ref<ISaveSystem> saveSystem);

    float CurrentMoney() const { return _currentMoney.Value(); }
    const ReactiveProperty<float>& OnMoneyChanged() const { return _currentMoney; }
    bool HasMoney(float amount) const { return amount <= CurrentMoney(); }

    void AddMoney(float amount);
    /// Also reports to analytics where the coins came from.
    void AddMoney(float amount, const std::string& itemType, const std::string& itemID);
    /// Also reports where they went. There is no lower limit: ask HasMoney first.
    void SubtractMoney(float amount, const std::string& itemType, const std::string& itemID);
    void SaveMoney();
    /// Takes the stored balance now unless that has happened.
    void EnsureLoaded();

private:
    void ChangeBalance(float change);

    Ref<ISaveSystem> _saveSystem;
    ReactiveProperty<float> _currentMoney;
    bool _loaded = false;
};

} // namespace Halvik::Vexlings
