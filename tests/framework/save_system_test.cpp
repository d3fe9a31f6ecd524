/*
 * Checks the save store against the real files it leaves: the data, its hash, a temporary file and
 * a copy of damaged data. Tests reopen the store to act as a new start of the game, and read the
 * disk directly to tell what was written from what is only in memory. Timing tests rely on a
 * one-second cooldown after a write, during which normal changes are held back. The write count in
 * "_v" starts at 0 and shows how many writes took place.
 */
#include "engine/platform/files.h"
#include "framework/save/save_system_json.h"
#include "support/engine_test.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace Halvik::Testing {
namespace {

using namespace Lite::Utils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveSystemTest : public EngineTest {
protected:
    using Table = std::map<std::string, std::string>;

    /// As a new start of the game would. The result is whether the hash matched.
    bool Open() {
        Store.emplace(SaveSystemJson::Setup{.SaveCooldown = true, .HashKey = 1234567});
        return Store->InitSaveData();
    }

    Table OnDisk(const std::string& suffix = "") const {
        // Each value in the file is a string that itself holds JSON text, hence a table of strings
        // whatever the stored types.
        return nlohmann::json::parse(Files::Read(Path + suffix)).get<Table>();
    }

    const std::string Path = DataFolder() + "/SaveData";
    std::optional<SaveSystemJson> Store;
    std::vector<bool> Answers;
    const SavedToFileCallback Listen = [this](bool saved) { Answers.push_back(saved); };
};

TEST_F(SaveSystemTest, WritesTheFileFormatAndReadsItBack) {
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Store->IsEmptySave());
    // Opening alone writes nothing.
    EXPECT_EQ(Files::Read(Path), "");

    // Written at once, as no cooldown is running. The Skip changes wait in memory until the Force
    // below writes them, which makes the count 1.
    Store->SetValue("whole", 5.0f);
    Store->SetValue("tenth", 0.1f, SaveMode::Skip);
    Store->SetValue("huge", 1e20f, SaveMode::Skip);
    Store->SetValue("flag", true, SaveMode::Skip);
    Store->SetValue("count", -3, SaveMode::Skip);
    Store->SetValue("bytes", Bytes{1, 2, 255, 0}, SaveMode::Skip);
    Store->SetValue("text", std::string("a\"b"), SaveMode::Force);

    Table table = OnDisk();
    // Taken out of the table because it varies, so the rest can be compared as a whole.
    EXPECT_THAT(table.extract("_timestamp").mapped(),
                testing::MatchesRegex("[01][0-9]/[0-3][0-9]/[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-6][0-9]"));
    EXPECT_EQ(table, (Table{{"_v", "1"},
                            {"whole", "5.0"},
                            {"tenth", "0.1"},
                            {"huge", "1.0e+20"},
                            {"flag", "true"},
                            {"count", "-3"},
                            {"bytes", R"("AQL/AA==")"},
                            {"text", R"("a\"b")"}}));
    // The hash covers the exact bytes of the data file, keyed with the decimal text of HashKey,
    // and is stored as a quoted JSON string.
    EXPECT_EQ(OnDisk("_hash")["hash"], '"' + Digest::ToBase64(Digest::HmacMd5("1234567", Files::Read(Path))) + '"');

    EXPECT_TRUE(Open());
    EXPECT_EQ(Store->GetValue<float>("tenth"), 0.1f);
    EXPECT_EQ(Store->GetValue<Bytes>("bytes"), (Bytes{1, 2, 255, 0}));
    EXPECT_EQ(Store->GetValue<std::string>("text"), "a\"b");
}

TEST_F(SaveSystemTest, AHashMismatchIsReportedAndTheDataUsed) {
    const Callback tamperings[] = {
        [&] { Files::Replace(Path, R"({"coins": 7})"); },
        [&] { std::filesystem::remove(Path + "_hash"); },
        [&] { Files::Replace(Path + "_hash", R"({"hash":"12"})"); },
        [&] { Files::Replace(Path + "_hash", "{"); },
    };
    for (const auto& tamper : tamperings) {
        Open();
        Store->SetValue("coins", 7);
        tamper();
        // From the second round on, the first Open reports the damage left by the round before.
        // Clearing the log leaves only the message of the Open under test.
        ClearLog();
        EXPECT_FALSE(Open());
        EXPECT_EQ(CountLogged("HALVIK LITE: Save data valid: False"), 1);
        EXPECT_EQ(Store->GetValue("coins", 0), 7);
    }
}

TEST_F(SaveSystemTest, AHeldBackChangeIsWrittenLaterWithoutItsCallback) {
    const Callback occasions[] = {
        [&] { RunFor(0.5s); },
        [&] { Send(FocusEvent{false}), Step(); },
        [&] { Runtime::Current().Quit(); },
    };
    for (const auto& occasion : occasions) {
        Open();
        Answers.clear();
        // With game time stopped, the held-back write can only come if the cooldown runs on real
        // time.
        Time::SetScale(0);
        Store->SetValue("level", 1, SaveMode::Normal, Listen);
        RunFor(0.5s);
        Store->SetValue("level", 2, SaveMode::Normal, Listen);
        EXPECT_EQ(Store->GetValue("level", 0), 2);
        EXPECT_EQ(OnDisk()["level"], "1");

        occasion();
        EXPECT_EQ(OnDisk()["level"], "2");
        // One answer for two changes: the first was written at once, and the held-back one reaches
        // the disk without calling back.
        EXPECT_THAT(Answers, ElementsAre(true));
        EXPECT_TRUE(Open());
    }
}

TEST_F(SaveSystemTest, ForceRestartsTheCooldownAndSkipAloneNeverWrites) {
    Open();
    Store->SetValue("level", 1);
    RunFor(0.5s);
    Store->SetValue("level", 2);
    // Writes at 0.5 s and moves the end of the cooldown from 1 s to 1.5 s. That is why level 4,
    // set at 1.25 s, is still held back.
    Store->SetValue("level", 3, SaveMode::Force);
    RunFor(0.75s);
    Store->SetValue("level", 4);
    EXPECT_EQ(OnDisk()["level"], "3");

    RunFor(0.5s);
    Store->SetValue("level", 5, SaveMode::Skip);
    RunFor(2s);
    Runtime::Current().Quit();
    EXPECT_EQ(OnDisk()["level"], "4");
    // Three writes, counted from 0: level 1, the forced 3, and 4 when the cooldown ended. Level 5
    // stays in memory even through Quit.
    EXPECT_EQ(OnDisk()["_v"], "2");
}

TEST_F(SaveSystemTest, RefusesBadKeysAndRemovesGoodOnes) {
    Open();
    EXPECT_THAT([&] { Store->HasKey(""); }, ThrowsMessage<std::invalid_argument>("Key must have a value"));
    EXPECT_THAT([&] { Store->SetValue("_v", 1, SaveMode::Normal, Listen); },
                ThrowsMessage<std::invalid_argument>("_v is reserved for SaveSystem and cannot be set by user"));
    EXPECT_THAT([&] { Store->RemoveKey("_timestamp", SaveMode::Normal, Listen); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("cannot be removed by user")));
    Store->RemoveKey("absent", SaveMode::Force, Listen);
    Store->RemoveKeys({"absent"}, SaveMode::Force, Listen);
    // The four calls that pass Listen give three answers, all false, and even Force writes no file
    // when there is nothing to remove.
    EXPECT_THAT(Answers, ElementsAre(false, false, false));
    EXPECT_EQ(Files::Read(Path), "");

    for (const char* key : {"a", "b", "c"})
        Store->SetValue(key, 1, SaveMode::Skip);
    // The absent key does not stop the other two from being removed. The count is 0 because the
    // Skip changes above wrote nothing.
    Store->RemoveKeys({"a", "absent", "b"});
    EXPECT_THAT(OnDisk(), ElementsAre(testing::Key("_timestamp"), testing::Pair("_v", "0"), testing::Key("c")));
    // Written at once although another write has just taken place, and the count begins again at
    // 0.
    Store->RemoveAllData();
    EXPECT_THAT(OnDisk(), ElementsAre(testing::Key("_timestamp"), testing::Pair("_v", "0")));
}

TEST_F(SaveSystemTest, AnUnreadableValueGivesTheDefaultOrThrowsWithoutOne) {
    Files::Replace(Path, R"({"word":"\"x\"", "null":"null", "big":"4294967297", "vast":"1e300", "torn":"[1,"})");
    Open();
    // As an int each fails in its own way: a string, a null, 2^32 + 1, a number far out of range,
    // and JSON cut short.
    for (const char* key : {"word", "null", "big", "vast", "torn"})
        EXPECT_EQ(Store->GetValue(key, 9), 9) << key;
    // Without a default, a number too large for float comes back as 0, whereas the unreadable
    // strings below throw.
    EXPECT_EQ(Store->GetValue<float>("vast"), 0);
    EXPECT_EQ(Store->GetValue<std::string>("null", "none"), "none");
    EXPECT_THROW(Store->GetValue<std::string>("torn"), SaveFormatError);
    EXPECT_THAT([&] { Store->GetValue<std::string>("null"); },
                ThrowsMessage<SaveFormatError>(HasSubstr("The saved value and default value was null")));
}

TEST_F(SaveSystemTest, AnUnreadableFileIsKeptBesideTheNewOne) {
    // Valid JSON, but nested deeply enough to exhaust the stack of a reader that recurses for each
    // level.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& bytes :
         {std::string(R"({"coins":"1)"), std::string("\xff\0\xfe", 3), nested, R"({"a":)" + nested + "}"}) {
        Files::Replace(Path, bytes);
        Open();
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("HALVIK LITE: ")));
        Store->SetValue("coins", 1);
        // A second write, to show that the copy of the damaged file is not replaced by the newer
        // save.
        Store->SetValue("coins", 2, SaveMode::Force);
        // Compared inside EXPECT_TRUE so that a failure does not print hundreds of thousands of
        // bytes.
        EXPECT_TRUE(Files::Read(Path + "_damaged") == bytes);
        EXPECT_EQ(OnDisk()["coins"], "2");
    }
}

TEST_F(SaveSystemTest, AWriteCountThatCannotGrowStartsOver) {
    // Not numbers, trailing text, the largest int, which cannot be raised by one, and a number too
    // big to read.
    for (const char* count : {"many", "", "3x", "2147483647", "99999999999999999999"}) {
        Files::Replace(Path, nlohmann::json(Table{{"_v", count}}).dump());
        Open();
        Store->SaveData();
        EXPECT_EQ(OnDisk()["_v"], "0") << count;
    }
}

TEST_F(SaveSystemTest, AFailedWriteThrowsAndKeepsTheChangeInMemory) {
    Open();
    // A directory with the temporary file's name makes the write fail before the save itself is
    // touched.
    std::filesystem::create_directory(Path + ".tmp");
    EXPECT_THROW(Store->SetValue("coins", 4, SaveMode::Normal, Listen), std::system_error);
    EXPECT_THAT(Answers, testing::IsEmpty());

    std::filesystem::remove(Path + ".tmp");
    // The value was kept in memory, so saving again needs no new SetValue.
    Store->SaveData();
    EXPECT_EQ(OnDisk()["coins"], "4");
}

TEST_F(SaveSystemTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    constexpr std::size_t Length = 300'000;
    Open();
    Store->SetValue("text", std::string(Length, 'a'));

    // The alarm comes 577 microseconds later each round, from 1 up to 22504, so the kills land at
    // different points of a write.
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The signal's default action ends the process on the spot, as a kill does.
            ualarm(static_cast<useconds_t>(1 + round * 577), 0);
            // Flipping the lowest bit alternates between 'b' and 'c', so neighbouring saves always
            // differ. The loop has no exit, which keeps the child from running on into the rest of
            // the test.
            for (char letter = 'b';; letter ^= 1)
                Store->TrySetValue("text", std::string(Length, letter), SaveMode::Force);
        }
        waitpid(saver, nullptr, 0);

        // The result is not checked, since data and hash are separate files and the kill can fall
        // between them.
        Open();
        const auto text = Store->GetValue<std::string>("text");
        // A mixture of two saves would hold two letters, and a cut one would be too short. The
        // check for empty comes first because front() needs a character.
        ASSERT_TRUE(!text.empty() && text == std::string(Length, text.front())) << "round " << round;
    }
}

} // namespace
} // namespace Halvik::Testing
