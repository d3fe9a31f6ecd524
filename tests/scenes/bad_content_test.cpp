/*
 * Spoils one file at a time in a copy of the game's content and checks what GameContent::Load says
 * about it. ComplaintAbout does the work for the tests with damaged files: it swaps the file,
 * loads under a new harness, puts the sound file back and returns the error text. A last test
 * loads the unspoiled content and expects Sprite::CheckAll to report nothing.
 */
#include "engine/content/content_node.h"
#include "engine/render/sprite.h"
#include "scenes/content/game_content.h"
#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace Halvik::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Vexlings::GameContent;

/// A copy of the game's content to spoil.
class BadContentTest : public testing::Test {
protected:
    BadContentTest() { fs::copy(Harness::GameContentFolder(), _copy.Path(), fs::copy_options::recursive); }

    /// What loading says while the file holds that text, or is missing. Empty when it has no complaint.
    std::string ComplaintAbout(const std::string& file, const std::optional<std::string>& text) {
        // Removing first covers the missing file, as nothing is written back when there is no
        // text.
        const fs::path path = fs::path(_copy.Path()) / file;
        fs::remove(path);
        if (text)
            std::ofstream(path) << *text;
        std::string complaint;
        try {
            // The harness ends with the try block, before the sound file is put back. Other
            // exceptions than ContentError pass through and fail the test.
            const Harness harness({.ContentFolder = _copy.Path()});
            GameContent::Load();
        } catch (const ContentError& error) {
            complaint = error.what();
        }
        // Undoes the damage so that the next call meets one fault and not two. Overwriting must be
        // allowed because the spoiled file is still there unless the text was empty of value.
        fs::copy_file(Sound(file), path, fs::copy_options::overwrite_existing);
        return complaint;
    }

    // Points into the game's own folder, not the copy, so it gives intact text even while the copy
    // is spoiled.
    static fs::path Sound(const std::string& file) { return fs::path(Harness::GameContentFolder()) / file; }

    /// All those at the top, the tile set and one map.
    static std::set<std::string> JsonFiles() {
        std::set<std::string> files{"levels/tiles.tsj", "levels/bridge.tmj"};
        for (const fs::path& path : fs::directory_iterator(Harness::GameContentFolder())) {
            if (path.extension() == ".json")
                files.insert(path.filename());
        }
        return files;
    }

    TemporaryFolder _copy;
};

TEST_F(BadContentTest, AMissingOrDamagedFileIsNamedInOneLine) {
    std::set<std::string> files = JsonFiles();
    files.insert({"art/tiles/BlueStone_1x1.svg", "art/cards/bomb.svg", "art/wizard/hat.svg"});
    for (const std::string& file : files) {
        // Sized to half the file and then filled by the read: a file of 101 bytes leaves its first
        // 50.
        std::string half(fs::file_size(Sound(file)) / 2, ' ');
        std::ifstream(Sound(file)).read(half.data(), std::ssize(half));
        for (const auto& text : {std::optional<std::string>(), std::optional(half)})
            EXPECT_THAT(ComplaintAbout(file, text), AllOf(HasSubstr(file), Not(HasSubstr("\n"))));
    }

    // The nested text is well-formed JSON, so the complaint has to come from its depth and not
    // from a syntax error.
    constexpr std::size_t Depth = 100'000;
    const std::string nested = R"({"a": )" + std::string(Depth, '[') + std::string(Depth, ']') + R"(, "b": 1})";
    EXPECT_THAT(ComplaintAbout("stats.json", nested), StartsWith("stats.json: (file): is nested"));
}

// The first field of each name stands for the rest. What Tiled writes for its own use is not read, so its files are
// left to their own tests.
TEST_F(BadContentTest, AWrongTypeIsNamedByFileAndField) {
    for (const std::string& file : JsonFiles()) {
        if (!file.ends_with(".json"))
            continue;
        Json root = Json::parse(std::ifstream(Sound(file)));
        // Shared by all depths of one file: a name is spoiled where it is first met as a plain
        // value, and skipped afterwards. Starting with "note" in the set skips that name from the
        // outset.
        std::set<std::string> tried{"note"}; // For the designer alone.
        const std::function<void(Json&)> spoilBelow = [&](Json& parent) {
            for (const auto& [name, value] : parent.items()) {
                if (value.is_structured()) {
                    spoilBelow(value);
                } else if (parent.is_object() && tried.insert(name).second) {
                    // The replacement has to differ in type: a string becomes 7, and a number,
                    // boolean or null becomes "seven".
                    const Json sound = std::exchange(value, value.is_string() ? Json(7) : Json("seven"));
                    EXPECT_THAT(ComplaintAbout(file, root.dump()), AllOf(StartsWith(file), HasSubstr(name + ": ")));
                    // Put back before the walk goes on, so the next dump again has a single wrong
                    // field.
                    value = sound;
                }
            }
        };
        spoilBelow(root);
    }
}

TEST_F(BadContentTest, LoadingAsksForEveryPicture) {
    const Harness harness;
    GameContent::Load();
    EXPECT_THAT(Sprite::CheckAll(), testing::IsEmpty())
        << "Nothing would notice these missing. Name them in a content file or in CheckBuiltInAssets, or delete them.";
}

} // namespace
} // namespace Halvik::Testing
