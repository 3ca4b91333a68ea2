#pragma once

#include <map>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/PreferenceValue.h"

namespace dv {

// A preference store that lives in memory only: for tests, and the shape every
// store follows (a key holds either a text or an integer; reading it as the
// other kind answers the fallback).
class MemoryPreferenceStore : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int64_t value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::optional<std::string> GetPreviousString(std::string_view key) const override;
    bool LastWriteSucceeded() const override { return lastWriteOk_; }

    // The next `count` writes are kept in memory but reported as failed, as
    // the file store does on a full disk; 0 lets writes succeed again.
    void FailNextWrites(int count) { failuresLeft_ = count; }

private:
    void Set(std::string_view key, PreferenceValue value);

    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::map<std::string, PreferenceValue, std::less<>> previous_;
    int failuresLeft_ = 0;
    bool lastWriteOk_ = true;
};

}  // namespace dv
