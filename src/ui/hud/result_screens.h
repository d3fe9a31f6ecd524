#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

/// Names the human who won.
class MatchWinnerScreen : public Component {
public:
    MatchWinnerScreen(Ref<Label> winnerText, Ref<Button> reset)
        : _winnerText(std::move(winnerText)), _reset(std::move(reset)) {}

    /// The callback becomes the button's only listener.
    void DisplayWinner(const std::string& name, Color winnerColor, Callback callback);

private:
    Ref<Label> _winnerText;
    Ref<Button> _reset;
};

/// Tells a human beaten by the computer which place they took.
class MatchLostScreen : public Component {
public:
    MatchLostScreen(Ref<Button> reset, Ref<Label> placement)
        : _reset(std::move(reset)), _placement(std::move(placement)) {}

    void SetPlacement(int playersRemaining);
    /// The callback becomes the button's only listener.
    void DisplayLost(Callback callback);

private:
    Ref<Button> _reset;
    Ref<Label> _placement;
};

} // namespace Halvik::Vexlings
