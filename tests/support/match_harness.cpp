/*
 * Puts a single level into the game's content and plays it by touch. LoadMatch makes its changes
 * while the game launches, then sets up the match through the services of the running scene;
 * StartMatch goes on to the first turn. The queries look their service up anew on each call, so
 * they follow a change of scene. Between calls, _holdingStick remembers whether a finger is on the
 * stick.
 */
#include "support/match_harness.h"

#include "contracts/i_has_hp.h"
#include "contracts/messages.h"
#include "engine/ui/touch_joystick.h"
#include "match/flow/match_settings.h"
#include "match/levels/level_loader.h"
#include "match/progression/spell_inventory.h"
#include "scenes/content/game_content.h"
#include "scenes/content/level_content.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/skill_button_bar.h"

#include <algorithm>
#include <utility>

namespace Halvik::Testing {
namespace {

constexpr int FramesForAimToSettle = 4;

SpellBook::Spells SpellsNamed(const std::vector<std::string>& ids, const GameContent& content) {
    SpellBook::Spells spells;
    for (const std::string& id : ids) {
        // emplace_back returns the new entry, so an id that the book does not know is caught here.
        if (!spells.emplace_back(content.Book.Find(id)))
            throw std::invalid_argument("There is no spell " + id);
    }
    return spells;
}

} // namespace

void MatchHarness::LoadMatch(const std::string& level, const MatchOptions& options) {
    // The level and the options are captured by copy: the harness keeps this edit and runs it
    // again on a relaunch, when the caller's arguments may be gone.
    LaunchToMenu([level, options](GameContent& content) {
        if (options.edit)
            options.edit(content);
        // Loaded after the edit, so that the plan is made from the changed content.
        LevelPlan plan = LoadLevelPlan(level, content);
        if (!options.hand.empty()) {
            content.Book.Initial = SpellsNamed(options.hand, content);
            plan.Player = PlayerTemplate(content.Wizards, content.Characters.Wizard, content.Book.Initial);
        }
        if (options.editLevel)
            options.editLevel(plan, content);
        content.MultiplayerLevels =
            std::make_shared<WorldData>(WorldData{.LevelsInWorld = {MakeLevel(std::move(plan))}});
    });
    for (const auto& spell : Content().Book.Initial)
        Service<SpellInventory>().AddWeaponToInventory(spell);
    // With bots the number is negative and counts the one human too: 2 bots give -3. Without bots
    // it is the number of humans as it stands.
    Service<MatchSettings>().SetNumberOfPlayers(
        options.players.value_or(options.bots > 0 ? -1 - options.bots : options.humans));
    Service<LevelLoader>().LoadMultiplayerLevel();
    RunUntilScene(SceneIndex::Gameplay);
}

void MatchHarness::StartMatch(const std::string& level, const MatchOptions& options) {
    LoadMatch(level, options);
    if (!RunUntilNextTurn(3s))
        throw std::runtime_error("The match did not begin");
    RunFor(0.5s);
}

float MatchHarness::HealthOf(const PlayerProfile& player) {
    return PartOf<IHasHP>(player).GetCurrentHP();
}

std::vector<Ref<SkillButton>> MatchHarness::Cards() {
    auto cards = Service<SkillButtonBar>().CurrentButtons();
    std::erase_if(cards, [](const auto& card) { return !card->IsRunning(); });
    return cards;
}

Ref<SkillButton> MatchHarness::Card(std::string_view id) {
    const auto cards = Cards();
    const auto card = std::ranges::find_if(cards, [id](const auto& each) { return each->ID() == id; });
    return card == cards.end() ? nullptr : *card;
}

bool MatchHarness::StickIsShown() {
    return Service<TouchJoystick>().IsRunning();
}

bool MatchHarness::ResultIsShown() {
    const SceneObject& overlay = Service<GameplayUIController>().Object();
    return overlay.GetComponentInChildren<MatchWinnerScreen>() || overlay.GetComponentInChildren<MatchLostScreen>();
}

bool MatchHarness::TapButton(std::string_view name) {
    const Ref<SceneObject> button = FindObject(name);
    if (button)
        Tap(button->GetComponent<Button>()->Center());
    return static_cast<bool>(button);
}

void MatchHarness::TapCard(std::string_view id) {
    Tap(Card(id)->GetComponentInChildren<Button>()->Center());
}

void MatchHarness::TapSky() {
    Tap(Runtime::Current().ScreenSize() * 0.6f);
}

void MatchHarness::HoldStick(Vector2 stick) {
    const auto& joystick = Service<TouchJoystick>();
    const Vector2 point = joystick.Center() + stick * joystick.Travel();
    // The exchange yields the old flag, so the first call puts the finger down and later ones move
    // it. A stick of (0.5, 0) is half the travel to the right of the centre.
    std::exchange(_holdingStick, true) ? DragTo(point) : Press(point);
    RunFrames(FramesForAimToSettle);
}

void MatchHarness::ReleaseStick() {
    if (std::exchange(_holdingStick, false))
        Release();
    Step();
}

void MatchHarness::DragStickAndRelease(Vector2 stick) {
    HoldStick(stick);
    ReleaseStick();
}

bool MatchHarness::RunUntilNextTurn(Seconds limit) {
    const Owner listener;
    bool changed = false;
    // Only a change from here on counts. The handler writes to a local variable, so its owner is a
    // local too.
    MessageBroker::Default().Subscribe<OnRoundOver>(listener, [&changed] { changed = true; });
    return RunUntil([&changed] { return changed; }, limit);
}

} // namespace Halvik::Testing
