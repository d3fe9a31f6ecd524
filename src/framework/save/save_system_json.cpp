/*
 * Keeps values as JSON texts in memory and mirrors the whole table to one file. A change goes
 * through LoadedTable, which loads the file if nothing has yet, and then SaveData, which skips,
 * holds back or writes. Reads do not load, so InitSaveData or a change must come first. Write
 * stamps the table, replaces the file and then stores a keyed hash of it through a second
 * SaveSystemJson, the companion. LoadData compares that hash before it parses, and a mismatch
 * changes only its result.
 */
#include "framework/save/save_system_json.h"

#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "framework/save/save_json.h"

#include <fmt/chrono.h>

#include <charconv>
#include <ctime>
#include <limits>

namespace Halvik::Lite::Utils {
namespace {

constexpr const char* HashSaveKey = "hash";

void Answer(const SavedToFileCallback& callback, bool saved) {
    if (callback)
        callback(saved);
}

// The callback hears false before the throw, so a caller that relies on it alone still gets an
// answer.
void RequireKey(const std::string& key, const SavedToFileCallback& callback = {}) {
    if (!key.empty())
        return;
    Answer(callback, false);
    throw std::invalid_argument("Key must have a value");
}

// Write sets both entries itself on each save, so a caller's value would be lost.
bool IsReservedKey(const std::string& key) {
    return key == SaveSystemJson::TimeStampSaveKey || key == SaveSystemJson::VersionSaveKey;
}

void RefuseReservedKey(const std::string& key, std::string_view change, const SavedToFileCallback& callback) {
    if (!IsReservedKey(key))
        return;
    Answer(callback, false);
    throw std::invalid_argument(fmt::format("{} is reserved for SaveSystem and cannot be {} by user", key, change));
}

std::map<std::string, std::string> ParseTable(const std::string& text) {
    std::map<std::string, std::string> table;
    if (text.empty())
        return table;
    const SaveJson::Json json = SaveJson::Parse(text);
    // Null counts as an empty table, since iterating it yields nothing.
    SaveJson::Require(json.is_object() || json.is_null(), "a table");
    for (const auto& [key, value] : json.items()) {
        SaveJson::Require(value.is_primitive(), "a table of strings");
        // A number or flag that lost its quotes in an editor is not worth the whole save.
        table[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return table;
}

/// Starts over when the last count is absent, is no number or cannot grow.
int NextWriteCount(const std::string& last) {
    int count = 0;
    const char* const end = last.data() + last.size();
    const auto [stop, error] = std::from_chars(last.data(), end, count);
    // "7" gives 8, while "", "7a" and 2147483647 give 0.
    return error == std::errc{} && stop == end && count < std::numeric_limits<int>::max() ? count + 1 : 0;
}

} // namespace

SaveSystemJson::SaveSystemJson(Setup setup)
    : _setup(std::move(setup)), _path(Runtime::Current().DataFolder() + "/" + _setup.FileName) {}

bool SaveSystemJson::InitSaveData() {
    return LoadData(/*log=*/true);
}

bool SaveSystemJson::LoadData(bool log) {
    // Comes first so that a failed read leaves an empty table, which LoadedTable can still
    // dereference.
    _savedData.emplace();
    // A write that was put off belonged to the changes just dropped.
    _heldBackWrite.clear();
    if (!Files::Exists(_path)) {
        _fileIsDamaged = false;
        // The empty file gives the read below something to open, and ParseTable takes it as an
        // empty table.
        Files::Replace(_path, "");
        _isEmptySave = true;
    }

    const bool checksHash = _setup.UseHash && !_isEmptySave;
    const bool valid = !checksHash || IsSaveDataValid();
    if (log && checksHash)
        Log::Info("HALVIK LITE: Save data valid: {}", valid ? "True" : "False");
    else if (log)
        Log::Info("HALVIK LITE: Save data valid: true - no hashing in use or save file is null");

    try {
        _savedData = ParseTable(Files::Read(_path));
        _fileIsDamaged = false;
    } catch (const std::runtime_error& error) {
        // Only marks the file; Write moves it aside, so loading alone leaves it in place.
        _fileIsDamaged = true;
        if (log)
            Log::Error("HALVIK LITE: {} ({})", error.what(), _setup.FileName);
    }
    return valid;
}

SaveSystemJson::Table& SaveSystemJson::LoadedTable() {
    if (!_savedData)
        LoadData(/*log=*/true);
    return *_savedData;
}

bool SaveSystemJson::HasKey(const std::string& key) const {
    RequireKey(key);
    return _savedData && _savedData->contains(key);
}

std::optional<std::string> SaveSystemJson::GetText(const std::string& key) const {
    // HasKey also throws for an empty key, so that error reaches readers despite their defaults.
    return HasKey(key) ? std::optional(_savedData->at(key)) : std::nullopt;
}

void SaveSystemJson::SetText(const std::string& key, std::string text, SaveMode saveMode,
                             const SavedToFileCallback& callback) {
    RequireKey(key, callback);
    RefuseReservedKey(key, "set", callback);
    LoadedTable()[key] = std::move(text);
    SaveData(saveMode, callback);
}

void SaveSystemJson::RemoveKey(const std::string& key, SaveMode saveMode, const SavedToFileCallback& callback) {
    RefuseReservedKey(key, "removed", callback);
    RequireKey(key, callback);
    if (LoadedTable().erase(key) > 0)
        SaveData(saveMode, callback);
    else
        Answer(callback, false);
}

void SaveSystemJson::RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode,
                                const SavedToFileCallback& callback) {
    std::size_t removed = 0;
    for (const std::string& key : keys) {
        RequireKey(key);
        RefuseReservedKey(key, "removed", callback);
        // Erases in memory only; the single SaveData below covers all keys.
        removed += LoadedTable().erase(key);
    }
    if (removed > 0)
        SaveData(saveMode, callback);
}

void SaveSystemJson::RemoveAllData(const SavedToFileCallback& callback) {
    // The write count goes too, so the next write starts again at 0.
    LoadedTable().clear();
    SaveData(SaveMode::Force, callback);
}

void SaveSystemJson::SaveData(SaveMode saveMode, const SavedToFileCallback& callback) {
    if (saveMode == SaveMode::Skip)
        return;
    // Without SaveCooldown the end stays at zero and nothing sets it later.
    if (saveMode == SaveMode::Normal && Time::RealNow() < _cooldownEnd)
        HoldBack();
    else
        Write(callback);
}

void SaveSystemJson::Write(const SavedToFileCallback& callback) {
    Table& table = LoadedTable();
    // Must happen before Replace, which would overwrite the unreadable content.
    if (_fileIsDamaged && Files::Exists(_path))
        Files::Move(_path, _path + "_damaged");
    _fileIsDamaged = false;

    table[TimeStampSaveKey] = fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::localtime(std::time(nullptr)));
    table[VersionSaveKey] = std::to_string(NextWriteCount(table[VersionSaveKey]));
    _isEmptySave = false;
    Files::Replace(_path, SaveJson::Json(table).dump());
    // Reached only if Replace succeeded: after a failure the quit and focus subscriptions stay and
    // can try again. This write held the whole table, so nothing is left to put off.
    _heldBackWrite.clear();

    Answer(callback, true);
    if (_setup.SaveCooldown)
        _cooldownEnd = Time::RealNow() + _setup.SaveCooldownFrequency;
    // Has to follow Replace, because the hash is taken from the file and not from the table.
    if (_setup.UseHash)
        SetHash();
}

void SaveSystemJson::HoldBack() {
    // One pending write is enough, as it saves the table as it is by then. With a cooldown of 1 s
    // and a write at 10.0, a change at 10.4 waits 0.6 s and one at 10.7 joins it.
    if (!_heldBackWrite.empty())
        return;
    // No caller is there to catch a failure when a timer or event runs this, so it is logged.
    const auto write = [this] { TrySaveOperation([this] { Write({}); }); };
    Runtime& runtime = Runtime::Current();
    _heldBackWrite.emplace_back(AfterRealTime(_cooldownEnd - Time::RealNow(), write));
    _heldBackWrite.emplace_back(runtime.Quitting.Subscribe(*this, write));
    _heldBackWrite.emplace_back(runtime.FocusChanged.Subscribe(*this, [write](bool hasFocus) {
        if (!hasFocus)
            write();
    }));
}

bool SaveSystemJson::IsSaveDataValid() const {
    try {
        // An empty file has no hash yet and passes.
        return Files::Read(_path).empty() || GetSavedHash() == CreateAndGetHash(_path);
    } catch (const std::runtime_error&) {
        // Whatever keeps the hash from being checked is a mismatch, and no reason to refuse the data.
        return false;
    }
}

SaveSystemJson::Setup SaveSystemJson::CompanionSetup() const {
    // UseHash must be off, or each companion's write would start a companion of its own. The
    // cooldown is off by default, so the hash is written at once.
    return {.FileName = _setup.FileName + "_hash", .UseHash = false};
}

void SaveSystemJson::SetHash() const {
    SaveSystemJson companion(CompanionSetup());
    // Loaded here to keep it silent; SetValue would otherwise load with logging.
    companion.LoadData(/*log=*/false);
    companion.SetValue(HashSaveKey, CreateAndGetHash(_path));
}

Bytes SaveSystemJson::GetSavedHash() const {
    SaveSystemJson companion(CompanionSetup());
    // Needed because GetValue does not load. A missing hash then reads as empty bytes, which match
    // no digest.
    companion.LoadData(/*log=*/false);
    return companion.GetValue<Bytes>(HashSaveKey);
}

Bytes SaveSystemJson::CreateAndGetHash(const std::string& saveDataPath) const {
    return Digest::HmacMd5(std::to_string(_setup.HashKey), Files::Read(saveDataPath));
}

} // namespace Halvik::Lite::Utils
