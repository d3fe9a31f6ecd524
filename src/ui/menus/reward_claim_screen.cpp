/*
 * Looks up a chest's rewards, with the chest index choosing the row and the placement the list
 * within it, and presents them in two steps. The first press swaps the closed view for the open
 * one and fills a slot for each reward. The second passes the stored rewards to the callback, so
 * the player receives what was shown.
 */
#include "ui/menus/reward_claim_screen.h"

#include <fmt/core.h>

namespace Halvik::Vexlings {
namespace {

std::vector<ShardReward> RewardsFor(const ShardTiers& row, int placement) {
    switch (placement) {
    case 1: return row.FirstPlace;
    case 2: return row.SecondPlace;
    case 3: return row.ThirdPlace;
    default: return {};
    }
}

} // namespace

void RewardClaimScreen::InitScreen(int placement, int currentChestIndex, ClaimCallback callback) {
    // Must be set before ShowChest, which works out the picture from it.
    _placement = placement;
    CheckReward(placement, currentChestIndex);
    ShowChest(false);
    _opening = _setup.OpenChest->Clicked.Subscribe(*this, [this] { ShowChestContents(); });
    _claiming = _setup.ClaimItems->Clicked.Subscribe(
        *this, [this, callback = std::move(callback)] { callback(_rewardsFromChest); });
}

void RewardClaimScreen::CheckReward(int placement, int currentChestIndex) {
    const auto& rows = _setup.ShardRewards->ShardTiers;
    const int row = Clamp(currentChestIndex, 0, static_cast<int>(rows.size()) - 1);
    _rewardsFromChest = RewardsFor(rows.at(static_cast<std::size_t>(row)), placement);
}

void RewardClaimScreen::ShowChestContents() {
    // All slots are hidden first, because a chest with two rewards turns on just two of them
    // again.
    for (const auto& slot : _setup.RewardPositions)
        slot->Object().Parent()->SetActive(false);
    ShowChest(true);

    for (std::size_t i = 0; i < _rewardsFromChest.size(); ++i) {
        const auto& [spell, amount] = _rewardsFromChest[i];
        Image& slot = *_setup.RewardPositions.at(i);
        slot.Object().Parent()->SetActive(true);
        slot.SetSprite(spell->UIDeselected);
        _setup.RewardTexts.at(i)->SetText(fmt::format("x{}", amount));
    }
}

void RewardClaimScreen::ShowChest(bool open) {
    // Second place has picture 1 while closed and 1 + 3 = 4 once open.
    const int picture = _placement - 1 + (open ? PlacesWithChest : 0);
    _setup.ChestSprite->SetSprite(_setup.ChestTierSprites.at(static_cast<std::size_t>(picture)));
    _setup.Ray->SetActive(open);
    _setup.PresentChest->SetActive(!open);
    _setup.ClaimChest->SetActive(open);
}

} // namespace Halvik::Vexlings
