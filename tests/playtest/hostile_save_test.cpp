/*
 * Runs the game on data folders with damaged or extreme content and checks that a whole journey
 * can still be finished. Each table entry holds a function that builds its files; the test writes
 * them into a fresh temporary folder, plays there and then looks at the errors that were
 * collected. Errors are allowed if they carry the game's own prefix, and an entry that names a
 * complaint must find it among them.
 */
#include "engine/platform/files.h"
#include "playtest/journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Halvik::Testing {
namespace {

/// Paths in the data folder, with what they hold.
using FolderContent = std::map<std::string, std::string>;

struct HostileSave {
    std::string Name;
    std::function<FolderContent()> Files;
    /// The start of an error that must be logged, if any.
    std::string Complaint{};
};

void PrintTo(const HostileSave& save, std::ostream* out) {
    *out << save.Name;
}

FolderContent InEveryFile(const std::string& text) {
    return {{"SaveData", text}, {"SaveData_hash", text}, {"Analytics", text}, {"Analytics_hash", text}};
}

/// A sound table with that text as every value. Only a tutorial that is not about to be played is spared.
FolderContent UnderEveryKey(const std::string& value, bool tutorialPlayed) {
    GameHarness::SaveTable table;
    for (const char* key :
         {Game::PlayerCoins, Game::ShardProgressKey, Game::ChestIndexKey, Game::PlayerHpKey, Game::PlayerMaxHpKey,
          Game::TutorialLevelIndex, Game::PERMANENT_STAT_TIERS, "TotalPlaytime", "userId", "hash", "_v", "_timestamp"})
        table[key] = value;
    // LargestWholeNumbers is the one entry that passes false, so there the flag holds the hostile
    // number too.
    table[Game::TutorialPlayedKey] = tutorialPlayed ? "true" : value;
    // The values are strings, so dumping escapes them: the outer text still parses, and the
    // trouble starts when a single value is read.
    return InEveryFile(nlohmann::json(table).dump());
}

std::string Nested() {
    // Gives 200,000 characters of balanced brackets, which is valid JSON. Only the depth is
    // hostile, for instance to a parser that recurses once for each level.
    constexpr std::size_t Depth = 100'000;
    return std::string(Depth, '[') + std::string(Depth, ']');
}

/// Permissions do not stop the superuser, but a folder in the place of each file's first draft does.
FolderContent Unwritable() {
    // This file can be read, so the entry is about writing alone.
    FolderContent files{{"SaveData", R"({"TutorialLevelIndex": "2"})"}};
    for (const auto& [name, text] : InEveryFile(""))
        files[name + ".tmp/obstacle"] = text;
    return files;
}

// Added up in 32 bits, the two entries for the same ID would overflow.
constexpr const char* AbsurdShards = R"([{"ID": "bomb", "CurrentShards": 2147483647}, {"ID": "", "CurrentShards": 1},
    {"ID": "bomb", "CurrentShards": 2147483647}, {"ID": "shield", "CurrentShards": -2147483648}])";

const HostileSave HostileSaves[] = {
    {"Truncated", [] { return InEveryFile(R"({"TutorialPlayed": "true", "PlayerCo)"); }, "The saved text is not"},
    {"Binary",
     [] {
         // The length is needed because of the zero byte: without it the string would end after
         // two bytes.
         return InEveryFile({"\x89\xff\0\xfe\n{\"", 7});
     },
     "The saved text is not"},
    {"DeeplyNested", [] { return InEveryFile(R"({"_v": )" + Nested() + "}"); }, "The saved text is not"},
    {"DeeplyNestedValues", [] { return UnderEveryKey(Nested(), true); }},
    {"WrongTypesAndAbsurdShards", [] { return UnderEveryKey(AbsurdShards, true); }},
    {"LargestWholeNumbers", [] { return UnderEveryKey("2147483647", false); }},
    {"SmallestWholeNumbers", [] { return UnderEveryKey("-2147483648", true); }},
    {"LargestFloats", [] { return UnderEveryKey("3.4e38", true); }},
    {"Unwritable", Unwritable, "Cannot write"},
};

using HostileSaveTest = testing::TestWithParam<HostileSave>;

TEST_P(HostileSaveTest, TheGameStaysPlayableThroughAWholeJourney) {
    const TemporaryFolder folder;
    for (const auto& [name, text] : GetParam().Files())
        Files::Replace(folder.Path() + "/" + name, text);

    const JourneyReport report = RunJourney({.DataFolder = folder.Path()});
    EXPECT_TRUE(report.Finished);
    // Each also holds for an empty list, so a run without errors passes here.
    EXPECT_THAT(report.Errors, testing::Each(testing::StartsWith("HALVIK LITE: ")));
    if (!GetParam().Complaint.empty()) {
        EXPECT_THAT(report.Errors, testing::Contains(testing::StartsWith("HALVIK LITE: " + GetParam().Complaint)));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTest, testing::ValuesIn(HostileSaves));

} // namespace
} // namespace Halvik::Testing
