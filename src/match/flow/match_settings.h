#pragma once

namespace Halvik::Vexlings {

/// What the main menu chose for the next match.
class MatchSettings {
public:
    /// A positive n is n humans sharing the phone; a negative one is a human against -n - 1 computer characters.
    int NumberOfPlayers() const { return _numberOfPlayers; }
    void SetNumberOfPlayers(int numberOfPlayers) { _numberOfPlayers = numberOfPlayers; }

private:
    int _numberOfPlayers = 0;
};

} // namespace Halvik::Vexlings
