#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

struct ShardProgress;

/// One spell in the battle deck: locked, on its way with a count of shards, or complete.
class ShardProgressPanel : public Component {
public:
    struct Setup {
        Ref<Image> SpellImage;
        Ref<Image> ProgressFill;
        /// Holds the fill.
        Ref<SceneObject> ProgressBar;
        Ref<Label> ProgressNumbers;
        Ref<Label> SpellName;
        Sprite Locked;
        Ref<SceneObject> NewIndicator;
    };

    explicit ShardProgressPanel(Setup setup) : _setup(std::move(setup)) {}

    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }

    void SetLocked();
    void InitPanel(const ShardProgress& currentData);
    /// Whether the spell has just become complete.
    bool UpdatePanel(const ShardProgress& currentData);

private:
    void Show(const ShardProgress& progress);
    void ShowCount(bool show);

    Setup _setup;
    std::string _id;
    bool _isCompleted = false;
};

} // namespace Halvik::Vexlings
