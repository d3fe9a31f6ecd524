/*
 * Starts the game with content that a test may edit, and steps it past the splash. The launches
 * build on one another and end in Launch. It keeps the edit, so that Relaunch can apply it again
 * to freshly loaded content.
 */
#include "support/game_harness.h"

#include "app/game.h"
#include "engine/platform/files.h"
#include "scenes/content/game_content.h"

#include <nlohmann/json.hpp>

namespace Halvik::Testing {

using namespace Vexlings;

void GameHarness::Launch(ContentEdit edit) {
    _edit = std::move(edit);
    GameContent content = GameContent::Load();
    if (_edit)
        _edit(content);
    StartGame(std::move(content));
    Step();
}

void GameHarness::LaunchPastSplash(ContentEdit edit) {
    Launch(std::move(edit));
    // The limit runs on the harness clock, so five seconds are about 300 frames, however fast the
    // machine is.
    if (!RunUntil([] { return ActiveSceneIndex() != SceneIndex::StartUp; }, 5s))
        throw std::runtime_error("The game is stuck on the splash");
}

void GameHarness::LaunchToMenu(ContentEdit edit) {
    // The table is read first because the write replaces the whole file; other keys that the test
    // has laid out stay.
    SaveTable table = ReadSaveFile();
    table[Game::TutorialPlayedKey] = "true";
    WriteSaveFile(table);
    LaunchPastSplash(std::move(edit));
}

void GameHarness::Relaunch() {
    Restart();
    LaunchPastSplash(_edit);
}

int GameHarness::ActiveSceneIndex() {
    return SceneManager::Get().ActiveScene().BuildIndex();
}

bool GameHarness::RunUntilScene(int buildIndex, Seconds limit) {
    return RunUntil([buildIndex] { return ActiveSceneIndex() == buildIndex; }, limit);
}

const GameContent& GameHarness::Content() {
    return Service<const GameContent>();
}

void GameHarness::WriteSaveFile(const SaveTable& table) const {
    Files::Replace(SavePath(), nlohmann::json(table).dump());
}

GameHarness::SaveTable GameHarness::ReadSaveFile() const {
    const std::string text = Files::Exists(SavePath()) ? Files::Read(SavePath()) : "";
    return text.empty() ? SaveTable{} : nlohmann::json::parse(text).get<SaveTable>();
}

} // namespace Halvik::Testing
