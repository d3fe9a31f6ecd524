#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

class CoinWallet;

/// Offers another try for coins.
class ReviveScreen : public Component {
public:
    using Answer = std::function<void(bool revived)>;

    struct Setup {
        Ref<Button> ReviveButton;
        Ref<Button> SkipButton;
        Ref<Label> Price;
        float ReviveCost = 5;
    };

    explicit ReviveScreen(Setup setup) : _setup(std::move(setup)) {}

    /// Makes the offer, in place of any earlier one.
    void RegisterButtons(const Answer& callback);
    /// Pays and answers true, if the coins are there.
    void CheckWallet(const Answer& callback);

    void Inject(Container& services) override;

private:
    Setup _setup;
    Ref<CoinWallet> _wallet;
    ScopedSubscription _reviving;
    ScopedSubscription _skipping;
};

} // namespace Halvik::Vexlings
