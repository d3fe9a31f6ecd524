#pragma once

#include "engine/reactive/owner.h"
#include "framework/save/i_save_system.h"

#include <map>

namespace Halvik::Lite::Utils {

/// A table of texts mirrored to one JSON file in the data folder, with a keyed hash of it in `<name>_hash`. A file that
/// cannot be read is kept as `<name>_damaged` before the next write takes its place.
class SaveSystemJson final : public ISaveSystem, public Owner {
public:
    static constexpr const char* TimeStampSaveKey = "_timestamp";
    static constexpr const char* VersionSaveKey = "_v";

    struct Setup {
        std::string FileName = "SaveData";
        /// Puts normal writes off until this much real time has passed since the last write.
        bool SaveCooldown = false;
        Seconds SaveCooldownFrequency = 1s;
        bool UseHash = true;
        /// Its decimal digits key the hash.
        int HashKey = 0;
    };

    /// Reads nothing yet. Until the file is loaded reads find no key, and a change loads it first.
    explicit SaveSystemJson(Setup setup);

    const std::string& Path() const { return _path; }
    /// From a load that found no file until the next write.
    bool IsEmptySave() const { return _isEmptySave; }

    bool InitSaveData() override;
    /// Loads the file again, silently.
    void HashInit() { LoadData(/*log=*/false); }
    void RemoveKey(const std::string& key, SaveMode saveMode = SaveMode::Normal,
                   const SavedToFileCallback& callback = {}) override;
    void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode = SaveMode::Normal,
                    const SavedToFileCallback& callback = {}) override;
    void RemoveAllData(const SavedToFileCallback& callback = {}) override;
    bool HasKey(const std::string& key) const override;
    void SaveData(SaveMode saveMode = SaveMode::Normal, const SavedToFileCallback& callback = {}) override;

private:
    using Table = std::map<std::string, std::string>;

    std::optional<std::string> GetText(const std::string& key) const override;
    void SetText(const std::string& key, std::string text, SaveMode saveMode,
                 const SavedToFileCallback& callback) override;

    bool LoadData(bool log);
    Table& LoadedTable();
    void Write(const SavedToFileCallback& callback);
    void HoldBack();

    bool IsSaveDataValid() const;
    Setup CompanionSetup() const;
    void SetHash() const;
    Bytes GetSavedHash() const;
    Bytes CreateAndGetHash(const std::string& saveDataPath) const;

    Setup _setup;
    std::string _path;
    std::optional<Table> _savedData;
    bool _isEmptySave = false;
    bool _fileIsDamaged = false;
    /// In real time.
    Seconds _cooldownEnd{};
    /// The occasions on which a change that the cooldown held back is written; empty when there is no such change.
    std::vector<ScopedSubscription> _heldBackWrite;
};

} // namespace Halvik::Lite::Utils
