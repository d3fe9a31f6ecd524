#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Halvik::Vexlings {

/// Ends a failed run, with a panel for when the run set a record.
class RunFailedScreen : public Component {
public:
    struct Setup {
        Ref<SceneObject> RecordScreen;
        Ref<Label> OldRecord;
        Ref<Label> NewRecord;
        Ref<Label> CurrentRoom;
        Ref<Label> CurrentBest;
        Ref<Label> LevelReward;
        Ref<Button> ResetRun;
    };

    explicit RunFailedScreen(Setup setup) : _setup(std::move(setup)) {}

    void RegisterRunFailedButton(Callback callback);
    void DisplayRecordScreen();

private:
    Setup _setup;
    int _recordWorld = 0;
    int _recordLevel = 0;
};

} // namespace Halvik::Vexlings
