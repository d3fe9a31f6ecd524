#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

struct AbilityData;

/// One choice on the level-up overlay.
class AbilityButton : public Component {
public:
    using ChoiceCallback = std::function<void(const std::string& id, bool autoPick)>;

    AbilityButton(Ref<Button> button, Ref<Label> title, Ref<Label> description)
        : _button(std::move(button)), _title(std::move(title)), _description(std::move(description)) {}

    const std::string& ID() const { return _id; }

    void RegisterButton(const AbilityData& data, float upgradeValue, Seconds delay, ChoiceCallback callback);
    /// A manually updated tween, because the game is paused meanwhile.
    void Appear(Seconds delay);

private:
    Ref<Button> _button;
    Ref<Label> _title;
    Ref<Label> _description;
    std::string _id;
};

} // namespace Halvik::Vexlings
