/*
 * Takes the level-up overlay through three phases: closed, open and closing. Opening pauses the
 * game, blocks shooting and fades in the background, and the choices are created when that fade
 * completes. A pressed choice applies the upgrade, publishes it and starts the closing. Closing
 * then runs on two separate clocks: a fade that ends the pause, and a frame count that allows
 * shooting again and runs the caller's callback. The tweens are advanced by hand with unscaled
 * time, because the game is paused meanwhile.
 */
#include "ui/menus/ability_ui.h"

#include "analytics/analytics_events.h"
#include "contracts/game.h"
#include "contracts/messages.h"
#include "engine/random/random.h"
#include "match/flow/match_control.h"
#include "match/progression/stat_manager.h"
#include "ui/menus/ability_button.h"

#include <map>
#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr std::size_t MostChoices = 3;
constexpr float BackgroundOpacity = 0.8f;
constexpr Seconds SlowDownTime = 0.25s;
constexpr Seconds FadeInDelay = 0.5s;
constexpr Seconds FadeTime = 0.25s;
constexpr Seconds TimeBetweenChoices = 0.5s;
/// Keeps the touch that made the choice from aiming a spell.
constexpr int ClosingFrames = 10;

} // namespace

void AbilityUI::Inject(Container& services) {
    _matchControl = services.Get<MatchControl>();
    _messageBroker = services.Get<MessageBroker>();
}

// The pause is released even in the Closed phase, because the frame count can end before the fade
// does: ten frames at 60 per second take about 0.17 s, the fade 0.25 s. The shooting flag is
// cleared just when this overlay still holds it.
void AbilityUI::OnDestroy() {
    Resume();
    if (_phase != Phase::Closed)
        Game::ShootingDisabled() = false;
}

void AbilityUI::DisplayAbilities(Callback callback) {
    if (_phase != Phase::Closed)
        return;
    _phase = Phase::Open;
    Object().SetActive(true);
    _messageBroker->Publish(OnAbilitiesDisplayed{});
    _uiCallback = std::move(callback);

    // Reopened during the fade-out, it still holds its pause.
    if (!_pause)
        _pause = Utils::TimeManager::PauseGame(SlowDownTime);
    // Drives the fade here and the buttons' appearance, which are both manually updated and would
    // stand still without it.
    _tweenUpdate = EveryFrame([] { Tweens::AdvanceManual(Time::UnscaledDelta()); });

    Image& background = *_setup.Background;
    background.SetColor(background.GetColor().WithAlpha(0));
    background.Object().SetActive(true);
    _setup.Graphics->SetActive(false);
    // Also replaces a fade-out still under way, whose completion would hide the overlay and end
    // the pause.
    FadeBackground(BackgroundOpacity, FadeInDelay, [this] {
        _setup.Graphics->SetActive(true);
        PopulateAbilities();
    });
    Game::ShootingDisabled() = true;
}

void AbilityUI::HideAbilities() {
    // A second call while closing does nothing, so the fade and the frame count are not started
    // twice.
    if (_phase != Phase::Open)
        return;
    _phase = Phase::Closing;
    FadeBackground(0, 0s, [this] {
        _setup.Background->Object().SetActive(false);
        Object().SetActive(false);
        Resume();
    });
    for (const auto& choice : _setup.Container->Children()) {
        // Hidden first, or a second finger could choose again in this frame.
        choice->SetActive(false);
        choice->Destroy();
    }
    AfterFrames(ClosingFrames, [this] {
        _phase = Phase::Closed;
        Game::ShootingDisabled() = false;
        // Last, because it may open the overlay again.
        if (const Callback callback = std::exchange(_uiCallback, {}))
            callback();
    });
}

void AbilityUI::PopulateAbilities() {
    const auto offer = PickRandomAbilities();
    // With nothing left to upgrade the overlay closes again by itself, and the loop below has
    // nothing to create.
    if (offer.empty())
        HideAbilities();

    const auto choose = WhileAlive([this](const std::string& id, bool autoPick) { UpgradeStat(id, autoPick); });
    Seconds delay = 0s;
    for (const AbilityData& ability : offer) {
        const float upgradeValue = _matchControl->CurrentPlayerStats()->GetNextTierStatValue(ability.AbilityID);
        ability.AbilityButton.Instantiate({.Parent = _setup.Container.Get()})
            .RegisterButton(ability, upgradeValue, delay, choose);
        // Three choices appear one after another, at 0 s, 0.5 s and 1 s.
        delay += TimeBetweenChoices;
    }
}

std::vector<AbilityData> AbilityUI::PickRandomAbilities() const {
    const auto stats = _matchControl->CurrentPlayerStats();
    RandomGenerator random;
    // Sorting by a random key shuffles the abilities, and the first three entries become the
    // offer. A multimap keeps two abilities that draw the same key, where a map would drop one.
    // With just two upgradable abilities the offer has two.
    std::multimap<int, const AbilityData*> shuffled;
    for (const auto& ability : _setup.AbilityList->Abilities) {
        if (stats->CanUpgradeStat(ability->AbilityID))
            shuffled.emplace(random.Next(), ability.get());
    }

    std::vector<AbilityData> offer;
    for (auto next = shuffled.begin(); next != shuffled.end() && offer.size() < MostChoices; ++next)
        offer.push_back(*next->second);
    return offer;
}

void AbilityUI::UpgradeStat(const std::string& id, bool autoPick) {
    const auto stats = _matchControl->CurrentPlayerStats();
    stats->UpgradeStat(id);
    // The tier is read after the upgrade and reported less one, so a tier of 3 is sent as 2.
    AnalyticsEvents::AbilityUpgraded(id, stats->GetStatTier(id) - 1);
    _messageBroker->Publish(OnAbilityUpgraded{.AbilityID = id, .Player = stats->Object()});
    if (!autoPick)
        HideAbilities();
}

void AbilityUI::AutoPickAbility() {
    const auto offer = PickRandomAbilities();
    if (!offer.empty())
        UpgradeStat(offer[static_cast<std::size_t>(Random().Next(static_cast<int>(offer.size())))].AbilityID, true);
}

void AbilityUI::FadeBackground(float opacity, Seconds delay, Callback then) {
    Image& background = *_setup.Background;
    _fade.Kill();
    _fade = Tweens::Tint(background, background.GetColor().WithAlpha(opacity), FadeTime)
                .SetDelay(delay)
                .SetManualUpdate()
                .OnComplete(*this, std::move(then));
}

void AbilityUI::Resume() {
    // The handle is emptied as it is taken, so a later call, such as OnDestroy after a finished
    // fade, finds nothing to dispose of.
    if (const auto pause = std::exchange(_pause, {}))
        pause->Dispose(0s);
    _tweenUpdate.Cancel();
}

} // namespace Halvik::Vexlings
