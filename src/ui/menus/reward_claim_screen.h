#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/data/shard_rewards.h"

#include <array>

namespace Halvik::Vexlings {

/// Shows a closed chest for the place reached. One press opens it and a second claims the shards inside.
class RewardClaimScreen : public Component {
public:
    static constexpr int PlacesWithChest = 3;

    using ClaimCallback = std::function<void(const std::vector<ShardReward>&)>;

    struct Setup {
        std::shared_ptr<const Vexlings::ShardRewards> ShardRewards;
        /// One for each reward of the fullest chest. Each is shown and hidden by its parent.
        std::vector<Ref<Image>> RewardPositions{};
        std::vector<Ref<Label>> RewardTexts{};
        /// The closed chests from first place to third, then the open ones.
        std::array<Sprite, 2 * PlacesWithChest> ChestTierSprites;
        Ref<Image> ChestSprite;
        Ref<Button> OpenChest;
        Ref<Button> ClaimItems;
        /// What is seen while the chest is closed, and once it is open.
        Ref<SceneObject> PresentChest;
        Ref<SceneObject> ClaimChest;
        Ref<SceneObject> Ray;
    };

    explicit RewardClaimScreen(Setup setup) : _setup(std::move(setup)) {}

    /// The placement is from 1 to PlacesWithChest.
    void InitScreen(int placement, int currentChestIndex, ClaimCallback callback);
    /// Fills the chest. An index outside the table takes the nearest row.
    void CheckReward(int placement, int currentChestIndex);
    void ShowChestContents();

private:
    void ShowChest(bool open);

    Setup _setup;
    std::vector<ShardReward> _rewardsFromChest;
    int _placement = 0;
    ScopedSubscription _opening;
    ScopedSubscription _claiming;
};

} // namespace Halvik::Vexlings
