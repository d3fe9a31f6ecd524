#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

/// The health above a character: a number, a quick green fill and a red one that trails it.
class HPBar : public Component {
public:
    HPBar(Ref<Image> greenFill, Ref<Image> redFill, Ref<Label> hpText)
        : _greenFill(std::move(greenFill)), _redFill(std::move(redFill)), _hpText(std::move(hpText)) {}

    /// Keeps the bar reading left to right on a mirrored character.
    void OnLateUpdate() override;

    void ShowBar(bool show) { Object().SetActive(show); }
    /// The percent is the share of full health, from 0 to 1.
    void HpChanged(float percent, float currentHP);

private:
    Ref<Image> _greenFill;
    Ref<Image> _redFill;
    Ref<Label> _hpText;
};

} // namespace Halvik::Vexlings
