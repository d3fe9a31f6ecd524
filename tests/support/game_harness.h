#pragma once

#include "contracts/game.h"
#include "framework/save/i_save_system.h"
#include "support/harness.h"

#include <map>

namespace Halvik::Vexlings {
struct GameContent;
}

namespace Halvik::Testing {

/// The whole game on the harness. Nothing runs until it is launched, so a test can lay out a save first.
class GameHarness : public Harness {
public:
    /// Keys with the JSON texts of their values.
    using SaveTable = std::map<std::string, std::string>;
    using ContentEdit = std::function<void(Vexlings::GameContent&)>;

    using Harness::Harness;

    /// Starts the game and steps into the splash. The edit may change the content first, and holds for relaunches too.
    void Launch(ContentEdit edit = {});
    /// Launches and waits until the splash has given way to the first real scene; throws if it does not.
    void LaunchPastSplash(ContentEdit edit = {});
    /// Launches past the splash on a save whose tutorial is finished.
    void LaunchToMenu(ContentEdit edit = {});
    /// Quits as a player would, and launches past the splash on the same data folder.
    void Relaunch();

    static int ActiveSceneIndex();
    bool RunUntilScene(int buildIndex, Seconds limit = 5s);

    /// A service of the active scene or of the project.
    template <class T>
    static T& Service() {
        return *SceneManager::Get().ActiveScene().Services().Get<T>();
    }
    static ISaveSystem& Save() { return Service<ISaveSystem>(); }
    static const Vexlings::GameContent& Content();

    /// Replaces the save file, for the next launch to find.
    void WriteSaveFile(const SaveTable& table) const;
    /// What is on disk now; empty without a file.
    SaveTable ReadSaveFile() const;
    std::string SavePath() const { return DataFolder() + "/SaveData"; }

private:
    ContentEdit _edit;
};

} // namespace Halvik::Testing
