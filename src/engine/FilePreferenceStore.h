#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/PreferenceValue.h"

namespace dv {

// The preference store on disk, in a folder the caller chooses (the per-user
// data folder, or --data-dir).
//
// Each key is its own file (`<key>.pref`, with `<key>.pref.bak` holding the
// previous generation) rather than one document for all keys: the settings are
// written on every change and must not rewrite the whole saved game each time,
// and a damaged file then costs one key, not all of them.
//
// A file carries a header with its kind, length and CRC-32, so a damaged file
// is told from a sound one. A file that cannot be read or fails its check is
// renamed aside to `<key>.pref.corrupt-N` (never overwritten or deleted, so it
// can still be looked at) and the key falls back to its backup generation when
// that one is sound, else reads as missing.
class FilePreferenceStore : public PreferenceStore {
public:
    explicit FilePreferenceStore(std::filesystem::path folder);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int64_t value) override;
    void DeleteKey(std::string_view key) override;
    // Removes every key and its backup; files set aside as damaged stay.
    void DeleteAll() override;
    std::optional<std::string> GetPreviousString(std::string_view key) const override;
    bool WasDamaged(std::string_view key) const override;

    // The failure is also logged.
    bool LastWriteSucceeded() const override { return lastWriteOk_; }

    // The file a key lives in: letters, digits, '-' and '_' stand as they are,
    // every other byte as %XX, so any key makes one safe file name.
    std::filesystem::path PathOf(std::string_view key) const;

private:
    struct Entry {
        std::optional<PreferenceValue> current;
        std::optional<PreferenceValue> previous;
        bool damaged = false;    // the main file failed its check and was set aside
        bool unwritten = false;  // `current` never reached the disk: the main file still holds `previous`
    };
    const Entry& Load(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);

    std::filesystem::path folder_;
    mutable std::map<std::string, Entry, std::less<>> cache_;
    bool lastWriteOk_ = true;
};

}  // namespace dv
