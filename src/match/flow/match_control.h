#pragma once

#include "engine/reactive/message_broker.h"
#include "engine/render/target_group.h"
#include "match/flow/player_profile.h"

namespace Halvik::Vexlings {

class GameplayUIController;
class PositionIndicatorController;
class RigidbodyStateWatcher;
class RunHandler;

/// Runs one match: gives the turns in order, counts each one down, waits for the world to settle between them, sends
/// the camera to whoever acts or flies, and declares the result.
///
/// A turn is announced, then started, then ended. Whatever would end it counts only once it has started, except in
/// the first turn of the match.
class MatchControl : public Owner {
public:
    static constexpr int TurnSeconds = 20;
    static constexpr int TutorialTurns = 2;

    MatchControl(Ref<MessageBroker> messageBroker, Ref<PositionIndicatorController> posIndicator,
                 Ref<RunHandler> runHandler)
        : _messageBroker(std::move(messageBroker)), _posIndicator(std::move(posIndicator)),
          _runHandler(std::move(runHandler)) {}

    /// The first two turns of a tutorial have no countdown and no skip button.
    void InitMatchControl(PlayerProfiles players, Ref<GameplayUIController> ui, const Ref<TargetGroup>& targets,
                          Ref<RigidbodyStateWatcher> rbWatcher, bool isTutorial);
    void BeginMatch();

    /// Empty before the match is set up.
    Ref<PlayerProfile> CurrentPlayer() const;
    int GetCurrentPlayerMana() const;
    Ref<StatManager> CurrentPlayerStats() const { return CurrentPlayer()->Stats(); }
    const PlayerProfiles& GetAllPlayers() const { return _playerProfiles; }
    /// From the end of a turn until the next change of player, while the world comes to rest.
    bool IsSettling() const { return _settling; }

private:
    void ChangePlayer(bool firstTurn);
    void AwaitHuman(const PlayerProfile& human, bool firstTurn);
    void RoundTimer();
    void StartNewRound();
    /// Ends the turn.
    void ActionsUsed();

    void PlayerDamaged(PlayerProfile& pushed);
    void FollowFastestPushed();
    void RestCameras() const;
    void SetCameraTarget(const PlayerProfile& player) const;

    void MatchOver(PlayerProfile& defeated);
    void ShowResult(const PlayerProfile& winner) const;
    int UndefeatedCount() const;
    void SetTutorialMode(bool isTutorial);

    Ref<MessageBroker> _messageBroker;
    Ref<PositionIndicatorController> _posIndicator;
    Ref<RunHandler> _runHandler;
    Ref<GameplayUIController> _ui;
    Ref<RigidbodyStateWatcher> _rbWatcher;

    PlayerProfiles _playerProfiles;
    /// Pushed since the camera last looked, in the order of their first push.
    std::vector<Ref<PlayerProfile>> _damagedPlayers;
    std::size_t _currentIndex = 0;
    /// The changes of player so far.
    int _tutorialRoundN = 0;
    bool _betweenTurns = false;
    bool _settling = false;
    bool _matchOver = false;
    bool _isTutorial = false;
    bool _hasBots = false;

    ScopedSubscription _timer;
    ScopedSubscription _nextRound;
    ScopedSubscription _playerWaitTime;
    ScopedSubscription _turnSkipping;
    ScopedSubscription _followDamagedPlayer;
};

} // namespace Halvik::Vexlings
