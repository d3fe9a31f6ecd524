#pragma once

#include "engine/reactive/message_broker.h"
#include "ui/hud/result_screens.h"

namespace Halvik::Vexlings {

class LevelLoader;
class PlayerProfile;
class SkillButtonBar;

/// The overlay of a match: turn label, skip button, the joystick's visibility and the result screens. It decides
/// nothing; the match tells it what to show.
class GameplayUIController : public Component {
public:
    struct Setup {
        Ref<MatchWinnerScreen> Winner;
        Ref<MatchLostScreen> Loser;
        /// The turn label. Its object is shown and hidden, with all below it.
        Ref<Label> Title;
        Ref<Button> Skip;
    };

    explicit GameplayUIController(Setup setup) : _setup(std::move(setup)) {}

    void Inject(Container& services) override;
    void OnCreate() override;

    Ref<SkillButtonBar> SkillButtonBarBar() const { return _skillButtonBar; }
    Ref<Label> Timer() const { return _setup.Title; }

    void ShowControlElements(bool show);
    void ShowSkip(bool show);
    /// Earlier listeners stay.
    void SetSkipButton(Callback callback);
    /// A time below 0 hides the label.
    void SetTimer(int time, const PlayerProfile& profile);
    /// Publishes OnPlayerReady at the next tap, which still reaches whatever lies under it.
    void SetUpcomingRound(const std::string& name, Color color);
    /// Mana is shown by the card bar.
    void UpdateMana(int /*manaAmount*/) {}

    void DisplayMatchWinner(const std::string& name, Color c);
    void DisplayMatchLost(int playersRemaining);

private:
    void OpenResult(Component& screen);
    Callback NextScene() const;

    Setup _setup;
    Ref<Component> _joystick;
    Ref<SkillButtonBar> _skillButtonBar;
    Ref<LevelLoader> _levelLoader;
    Ref<MessageBroker> _messageBroker;
    ScopedSubscription _screenClicked;
};

} // namespace Halvik::Vexlings
