#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

// The key-value store the game keeps its saved state and settings in.
// Reads never fail: a missing key answers the fallback. Writes are durable
// when they return (the file-backed store writes atomically).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int64_t GetInt(std::string_view key, int64_t fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int64_t value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The value this key held before its last write, if the store keeps one
    // (the file-backed store keeps the previous generation as a backup).
    virtual std::optional<std::string> GetPreviousString(std::string_view key) const = 0;

    // True when the store found this key's stored value damaged and set it
    // aside (what it answers now is the last sound generation, or nothing),
    // so the caller can tell the player instead of starting over silently.
    virtual bool WasDamaged(std::string_view /*key*/) const { return false; }

    // False when the latest write did not reach durable storage (a full disk,
    // a folder that cannot be written). The value is still served from memory
    // for this session; the next write that succeeds stores the key as it
    // stands then.
    virtual bool LastWriteSucceeded() const { return true; }
};

}  // namespace dv
