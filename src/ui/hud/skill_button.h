#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

struct WeaponData;

enum class SkillButtonState { Selected, Deselected, NoMana };

/// One spell card on the card bar.
class SkillButton : public Component {
public:
    using PressCallback = std::function<void(SkillButton&, bool selected)>;

    struct Setup {
        Ref<Engine::Button> Button;
        /// On a child, with the labels below it: it pops in and flies off while the card keeps its place in the row.
        Ref<Image> ButtonGraphic;
        Ref<Label> ManaCostText;
        Ref<Label> NameText;
    };

    explicit SkillButton(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;

    void InitButton(const WeaponData& data, int currentMana, PressCallback callback);
    const std::string& ID() const { return _id; }
    Ref<Image> ButtonGraphic() const { return _setup.ButtonGraphic; }
    Vector3 GetManaPos() const { return _setup.ManaCostText->Position(); }

    /// A card that cannot be paid takes no presses. Its picture stays as it is.
    void CheckManaRequirement(int currentMana);
    void SetState(SkillButtonState state);
    void ButtonPressed();
    void SetGraphic();
    /// Flies off and is destroyed.
    void CardUsed();
    void Disable() { _setup.Button->SetInteractable(false); }

private:
    Setup _setup;
    Sprite _activeButton;
    Sprite _inactiveButton;
    Sprite _noMana;
    std::string _id;
    PressCallback _onButtonPress;
    int _manaCost = 0;
    SkillButtonState _state = SkillButtonState::Deselected;
};

} // namespace Halvik::Vexlings
