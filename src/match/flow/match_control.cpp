/*
 * Drives a match as a cycle: ChangePlayer picks the next undefeated player, grants mana and
 * control, and schedules StartNewRound; ActionsUsed ends the turn and has the body watcher call
 * ChangePlayer again once things have settled. Countdown, skip button, TurnSkip messages, and
 * damage to or defeat of the current player all end a turn through ActionsUsed, where
 * _betweenTurns lets just the first through. Defeats arrive in MatchOver, which either lets the
 * cycle go on or stops it through _matchOver. InitMatchControl must run before BeginMatch, since
 * the turns use the UI, the watcher and the profiles it stores.
 */
#include "match/flow/match_control.h"

#include "analytics/analytics_events.h"
#include "contracts/messages.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "foundation/enumerable_extensions.h"
#include "match/flow/camera_priority.h"
#include "match/flow/rigidbody_state_watcher.h"
#include "match/flow/run_handler.h"
#include "ui/hud/gameplay_ui_controller.h"
#include "ui/hud/position_indicator_controller.h"
#include "ui/hud/skill_button_bar.h"

#include <algorithm>
#include <utility>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds AnnouncementTime = 2s;
constexpr Seconds ResultDelay = 3s;
constexpr int NoTimer = -1;
// Not above 0, so RunHandler leaves no reward pending when humans shared the match.
constexpr int SharedPhonePlacement = -1;

/// Long enough for a blast's pushes to have become speeds.
constexpr int FramesBeforeFollow = 5;
constexpr float SlowestFollowed = 1;

} // namespace

void MatchControl::InitMatchControl(PlayerProfiles players, Ref<GameplayUIController> ui,
                                    const Ref<TargetGroup>& /*targets*/, Ref<RigidbodyStateWatcher> rbWatcher,
                                    bool isTutorial) {
    _ui = std::move(ui);
    _playerProfiles = std::move(players);
    for (const auto& player : _playerProfiles) {
        player->SetDefeatCallback(WhileAlive([this](PlayerProfile& defeated) { MatchOver(defeated); }));
        player->SetDamageCallback(WhileAlive([this](PlayerProfile& pushed) { PlayerDamaged(pushed); }));
        _posIndicator->NewIndicator(player->Color(), player->PlayerTransform());
    }
    RestCameras();
    _ui->SetSkipButton(WhileAlive([this] { ActionsUsed(); }));

    _rbWatcher = std::move(rbWatcher);
    _posIndicator->SetDisplayed(false);
    _matchOver = false;
    SetTutorialMode(isTutorial);
    _tutorialRoundN = 0;
    _hasBots = std::ranges::any_of(_playerProfiles, &PlayerProfile::IsBot);
    _turnSkipping = _messageBroker->Subscribe<TurnSkip>(*this, [this] { ActionsUsed(); });
}

void MatchControl::BeginMatch() {
    // With bots the first profile opens the match; without them the opener is drawn at random.
    _currentIndex = _hasBots ? 0 : Random().Next(static_cast<int>(_playerProfiles.size()));
    ChangePlayer(true);
}

Ref<PlayerProfile> MatchControl::CurrentPlayer() const {
    return _currentIndex < _playerProfiles.size() ? _playerProfiles[_currentIndex].get() : nullptr;
}

int MatchControl::GetCurrentPlayerMana() const {
    const Ref<PlayerProfile> current = CurrentPlayer();
    return current ? current->Mana() : 0;
}

void MatchControl::SetTutorialMode(bool isTutorial) {
    _isTutorial = isTutorial;
    _ui->SkillButtonBarBar()->SetTutorial(isTutorial);
}

void MatchControl::ChangePlayer(bool firstTurn) {
    _settling = false;
    // Changes one and two keep the tutorial on; the third makes the count 3, above 2, and switches
    // it off.
    if (++_tutorialRoundN > TutorialTurns)
        SetTutorialMode(false);
    if (_matchOver)
        return;
    if (!firstTurn) {
        // This ends because a match that is not over has an undefeated player. With three players
        // and index 2, the next is 0, or 1 if 0 is defeated.
        do {
            _currentIndex = (_currentIndex + 1) % _playerProfiles.size();
        } while (CurrentPlayer()->Defeated());
    }

    PlayerProfile& current = *CurrentPlayer();
    _messageBroker->Publish(OnRoundOver{});
    if (!_isTutorial)
        _ui->SetTimer(TurnSeconds, current);
    _posIndicator->SetDisplayed(false);
    RestCameras();
    current.Controls()->SetTurnIndicator();
    _ui->ShowSkip(!current.IsBot() && !_isTutorial);

    current.AddMana();
    current.Controls()->GainControl(WhileAlive([this] { ActionsUsed(); }));

    if (current.IsBot()) {
        _playerWaitTime = After(AnnouncementTime, [this] {
            RoundTimer();
            StartNewRound();
        });
        _ui->ShowControlElements(false);
    } else {
        AwaitHuman(current, firstTurn);
    }
}

// The turn starts by itself, but its countdown waits until the phone has been handed over and tapped.
void MatchControl::AwaitHuman(const PlayerProfile& human, bool firstTurn) {
    _nextRound = _messageBroker->SubscribeOnce<OnPlayerReady>(*this, [this] {
        RoundTimer();
        // Without this, a tap within the two seconds would be followed by a second StartNewRound.
        _playerWaitTime.Cancel();
        StartNewRound();
    });
    _ui->SetUpcomingRound(human.PlayerName(), human.Color());
    if (!(firstTurn && _isTutorial))
        _ui->ShowControlElements(true);
    _playerWaitTime = After(AnnouncementTime, [this] { StartNewRound(); });
}

void MatchControl::RoundTimer() {
    if (_isTutorial || _matchOver)
        return;
    _ui->SetTimer(TurnSeconds, *CurrentPlayer());
    // The first tick shows 19 and the twentieth 0; the twenty-first brings left to -1 and ends the
    // turn.
    _timer = Every(1s, [this, left = TurnSeconds]() mutable {
        _ui->SetTimer(--left, *CurrentPlayer());
        if (left < 0)
            ActionsUsed();
    });
}

void MatchControl::StartNewRound() {
    if (_matchOver)
        return;
    // From here on ActionsUsed can end the turn; until then it returns early, except before the
    // first turn, when the flag is still false.
    _betweenTurns = false;
    // A character can fall or be hit by a late shot while its turn is only announced.
    if (CurrentPlayer()->Defeated())
        ActionsUsed();
    else
        SetCameraTarget(*CurrentPlayer());
}

void MatchControl::ActionsUsed() {
    if (std::exchange(_betweenTurns, true))
        return;
    _timer.Cancel();
    // A tap after the end of a turn must not start a countdown while the bodies settle.
    _nextRound.Cancel();
    // The first turn can end before it has started, and must not start afterwards.
    _playerWaitTime.Cancel();
    _ui->SetTimer(NoTimer, *CurrentPlayer());
    _ui->ShowSkip(false);
    // All characters, not just the current one, since losing control is also what lets a body
    // freeze once it rests.
    for (const auto& player : _playerProfiles)
        player->Controls()->LoseControl();
    _settling = true;
    _rbWatcher->CheckForAwakeRigidBodies(WhileAlive([this] { ChangePlayer(false); }));
}

void MatchControl::PlayerDamaged(PlayerProfile& pushed) {
    if (CurrentPlayer() == &pushed)
        ActionsUsed();
    // Only the first push of a batch schedules the look; pushes in the next frames just join the
    // list.
    if (_damagedPlayers.empty())
        AfterFrames(FramesBeforeFollow, [this] { FollowFastestPushed(); });
    if (std::ranges::find(_damagedPlayers, Ref<PlayerProfile>(pushed)) == _damagedPlayers.end())
        _damagedPlayers.emplace_back(pushed);
}

void MatchControl::FollowFastestPushed() {
    // Emptying the list here lets the next push schedule a look of its own.
    const auto pushed = std::exchange(_damagedPlayers, {});
    if (std::ranges::all_of(pushed, [](const auto& player) { return player->Defeated(); }))
        return;
    const Ref<PlayerProfile> fastest =
        Utils::IEnumerableExtensions::MaxBy(pushed, [](const auto& player) { return player->Rigidbody2D()->Speed(); });
    if (fastest == CurrentPlayer())
        return;

    RestCameras();
    SetCameraTarget(*fastest);
    // Holds the camera on the flying character until its speed drops below 1, then returns it to
    // the current player, who may have changed by then.
    _followDamagedPlayer = EveryPhysicsStep([this, fastest] {
        if (fastest->Rigidbody2D()->Speed() >= SlowestFollowed)
            return;
        _followDamagedPlayer.Cancel();
        RestCameras();
        SetCameraTarget(*CurrentPlayer());
    });
}

void MatchControl::RestCameras() const {
    for (const auto& player : _playerProfiles)
        player->PlayerCamera()->SetPriority(CameraPriority::Idle);
}

void MatchControl::SetCameraTarget(const PlayerProfile& player) const {
    player.PlayerCamera()->SetPriority(CameraPriority::Followed);
    _posIndicator->SetDisplayed(true);
}

// Runs at each defeat, not just the last. The profile is already marked defeated here, so the
// counts below leave it out.
void MatchControl::MatchOver(PlayerProfile& defeated) {
    _posIndicator->RemoveIndicator(defeated.PlayerTransform());
    defeated.PlayerCamera()->SetPriority(CameraPriority::Idle);
    Log::Info("{} has been defeated!!", defeated.PlayerName());

    const bool humanRemains = std::ranges::any_of(
        _playerProfiles, [](const auto& player) { return !player->Defeated() && !player->IsBot(); });
    if (UndefeatedCount() > 1 && humanRemains) {
        if (CurrentPlayer() == &defeated) {
            // ActionsUsed does nothing if the turn is only announced, so control is taken here;
            // StartNewRound then finds the player defeated and ends the turn.
            defeated.Controls()->LoseControl();
            ActionsUsed();
        }
        return;
    }

    // Further defeats in the delay before the result must not schedule a second one.
    if (std::exchange(_matchOver, true))
        return;
    _ui->ShowControlElements(false);
    _timer.Cancel();
    _nextRound.Cancel();
    _turnSkipping.Cancel();
    const auto winner = *std::ranges::find(_playerProfiles, false, &PlayerProfile::Defeated);
    After(ResultDelay, [this, winner] { ShowResult(*winner); });
}

void MatchControl::ShowResult(const PlayerProfile& winner) const {
    if (winner.IsBot()) {
        // A human who falls while two bots still stand gets 2 + 1 = 3; after losing to the last
        // bot, 1 + 1 = 2.
        const int placement = UndefeatedCount() + 1;
        _ui->DisplayMatchLost(UndefeatedCount());
        AnalyticsEvents::SendGameFailedEvent(placement);
        _runHandler->SetPlayerPlacement(placement);
    } else {
        const int placement = _hasBots ? 1 : SharedPhonePlacement;
        _ui->DisplayMatchWinner(winner.PlayerName(), winner.Color());
        AnalyticsEvents::SendGameCompletedEvent(placement);
        _runHandler->SetPlayerPlacement(placement);
    }
}

int MatchControl::UndefeatedCount() const {
    return static_cast<int>(std::ranges::count(_playerProfiles, false, &PlayerProfile::Defeated));
}

} // namespace Halvik::Vexlings
