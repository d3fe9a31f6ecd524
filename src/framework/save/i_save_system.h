#pragma once

#include "framework/save/save_codec.h"

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Halvik::Lite::Utils {

enum class SaveMode {
    /// Writes now or, during the cooldown, when that ends.
    Normal,
    Force,
    /// Changes memory only.
    Skip,
};

/// Hears true once the file is written and false when a key is refused or absent. A write that is put off calls
/// nothing.
using SavedToFileCallback = std::function<void(bool)>;

/// Runs something that loads or saves, and logs its failure so that the game goes on without it. True when it worked.
bool TrySaveOperation(const std::function<void()>& operation);

/// The game's persistence: typed values under text keys. An empty or reserved key throws std::invalid_argument, and a
/// file that cannot be written std::system_error; the change then stays in memory.
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    /// Loads the file, dropping unsaved changes. The result tells whether the stored hash matched; the data is used
    /// either way.
    virtual bool InitSaveData() = 0;

    /// The default stands in for a value that is absent, null or unreadable.
    template <class T>
    T GetValue(const std::string& key, T defaultValue) const {
        try {
            return Decode<T>(key).value_or(defaultValue);
        } catch (const SaveFormatError& error) {
            ReportUnreadable(key, error);
            return defaultValue;
        }
    }

    /// Numbers and flags default to zero. A text or list is empty when absent, and throws when null or unreadable.
    template <class T>
    T GetValue(const std::string& key) const {
        if (std::is_arithmetic_v<T> || !HasKey(key))
            return GetValue(key, T{});
        std::optional<T> value = Decode<T>(key);
        if (!value)
            ThrowNullValue(typeid(T));
        return std::move(*value);
    }

    template <class T>
    void SetValue(const std::string& key, const T& value, SaveMode saveMode = SaveMode::Normal,
                  const SavedToFileCallback& callback = {}) {
        SetText(key, SaveCodec<T>::Encode(value), saveMode, callback);
    }

    /// SetValue for game code, which plays on when the disk is full or read-only: a failure is only logged.
    template <class T>
    void TrySetValue(const std::string& key, const T& value, SaveMode saveMode = SaveMode::Normal) {
        TrySaveOperation([&] { SetValue(key, value, saveMode); });
    }

    virtual void RemoveKey(const std::string& key, SaveMode saveMode = SaveMode::Normal,
                           const SavedToFileCallback& callback = {}) = 0;
    /// Saves once, and only if one of the keys was there.
    virtual void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode = SaveMode::Normal,
                            const SavedToFileCallback& callback = {}) = 0;
    /// Written at once.
    virtual void RemoveAllData(const SavedToFileCallback& callback = {}) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void SaveData(SaveMode saveMode = SaveMode::Normal, const SavedToFileCallback& callback = {}) = 0;

private:
    virtual std::optional<std::string> GetText(const std::string& key) const = 0;
    virtual void SetText(const std::string& key, std::string text, SaveMode saveMode,
                         const SavedToFileCallback& callback) = 0;

    template <class T>
    std::optional<T> Decode(const std::string& key) const {
        const auto text = GetText(key);
        return text ? SaveCodec<T>::Decode(*text) : std::nullopt;
    }

    static void ReportUnreadable(const std::string& key, const SaveFormatError& error);
    [[noreturn]] static void ThrowNullValue(const std::type_info& type);
};

} // namespace Halvik::Lite::Utils

namespace Halvik {
// Every package and most of the game save something.
using Lite::Utils::ISaveSystem;
using Lite::Utils::SaveMode;
} // namespace Halvik
