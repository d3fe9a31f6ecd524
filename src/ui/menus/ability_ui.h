#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/ui/image.h"
#include "foundation/time_manager.h"
#include "match/data/ability_data.h"

namespace Halvik::Vexlings {

class MatchControl;

/// The level-up overlay. It pauses the game and offers the current character up to three stat upgrades. However it
/// ends, also with its scene, time runs and shooting is allowed afterwards.
class AbilityUI : public Component {
public:
    struct Setup {
        std::shared_ptr<const AbilityUpgradeList> AbilityList;
        /// The parent of the choices, and of nothing else.
        Ref<SceneObject> Container;
        Ref<Image> Background;
        Ref<SceneObject> Graphics;
        /// Not used: each ability brings its own.
        Template<Vexlings::AbilityButton> AbilityButton{};
    };

    explicit AbilityUI(Setup setup) : _setup(std::move(setup)) {}

    /// Ignored while it is open. The callback runs when it has closed.
    void DisplayAbilities(Callback callback);
    void HideAbilities();
    void PopulateAbilities();
    /// Among those that the current character can still upgrade.
    std::vector<AbilityData> PickRandomAbilities() const;
    /// A choice that was not made automatically also closes the overlay.
    void UpgradeStat(const std::string& id, bool autoPick);
    void AutoPickAbility();

    void Inject(Container& services) override;
    void OnDestroy() override;

private:
    enum class Phase { Closed, Open, Closing };

    /// Takes over from a fade that is still under way.
    void FadeBackground(float opacity, Seconds delay, Callback then);
    void Resume();

    Setup _setup;
    Ref<MatchControl> _matchControl;
    Ref<MessageBroker> _messageBroker;
    Phase _phase = Phase::Closed;
    std::shared_ptr<Utils::ITimeHandle> _pause;
    Tween _fade;
    ScopedSubscription _tweenUpdate;
    Callback _uiCallback;
};

} // namespace Halvik::Vexlings
