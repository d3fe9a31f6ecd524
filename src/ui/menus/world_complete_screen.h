#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

/// Celebrates a finished world. Whoever opens it writes the reward and listens to the button.
class WorldCompleteScreen : public Component {
public:
    WorldCompleteScreen(Ref<Button> worldCompleteButton, Ref<Label> levelReward)
        : _worldCompleteButton(std::move(worldCompleteButton)), _levelReward(std::move(levelReward)) {}

    Button& WorldCompleteButton() const { return *_worldCompleteButton; }
    Label& LevelReward() const { return *_levelReward; }

private:
    Ref<Button> _worldCompleteButton;
    Ref<Label> _levelReward;
};

} // namespace Halvik::Vexlings
