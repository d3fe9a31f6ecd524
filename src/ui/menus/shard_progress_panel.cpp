/*
 * Draws the shard progress of one spell. An unfinished spell has a bar, a count and the inactive
 * picture; completion hides the first two and changes the picture. The completed flag is kept
 * between calls, so that an update can tell a new completion from an old one.
 */
#include "ui/menus/shard_progress_panel.h"

#include "match/progression/shard_progress.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds FillTime = 0.5s;

float ShareCollected(const ShardProgress& progress) {
    // Both sides are converted first, since 3 / 10 in integers would give 0 and not 0.3.
    return static_cast<float>(progress.CurrentShards()) / static_cast<float>(progress.SpellData->AmountToComplete);
}

} // namespace

void ShardProgressPanel::SetLocked() {
    ShowCount(false);
    _setup.SpellName->SetText("");
    _setup.SpellImage->SetSprite(_setup.Locked);
}

// Sets the bar without a tween and leaves the new mark off, so spells completed earlier are not
// announced again.
void ShardProgressPanel::InitPanel(const ShardProgress& currentData) {
    Show(currentData);
    _setup.NewIndicator->SetActive(false);
    if (!_isCompleted)
        _setup.ProgressFill->SetFillAmount(ShareCollected(currentData));
}

bool ShardProgressPanel::UpdatePanel(const ShardProgress& currentData) {
    // Worked out before Show, which overwrites _isCompleted; after it this could not be true.
    const bool justCompleted = currentData.IsCompleted() && !_isCompleted;
    Show(currentData);
    _setup.NewIndicator->SetActive(justCompleted);
    if (!_isCompleted)
        Tweens::Fill(*_setup.ProgressFill, ShareCollected(currentData), FillTime);
    return justCompleted;
}

void ShardProgressPanel::Show(const ShardProgress& progress) {
    const WeaponData& spell = *progress.SpellData;
    _isCompleted = progress.IsCompleted();
    ShowCount(!_isCompleted);
    _setup.SpellName->SetText(spell.Id);
    _setup.SpellImage->SetSprite(_isCompleted ? spell.UIDeselected : spell.UIInactive);
    _setup.ProgressNumbers->SetText(fmt::format("{} / {}", progress.CurrentShards(), spell.AmountToComplete));
}

void ShardProgressPanel::ShowCount(bool show) {
    _setup.ProgressBar->SetActive(show);
    _setup.ProgressNumbers->Object().SetActive(show);
}

} // namespace Halvik::Vexlings
