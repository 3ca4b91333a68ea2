/*
 * Holds the current value of each key and, in a second map, the value it had before its latest
 * write. Both setters go through Set, which keeps the two maps in step and plays out the failures
 * ordered by FailNextWrites. Reads check the stored kind and answer the fallback on a mismatch.
 */
#include "devtools/fakes/MemoryPreferenceStore.h"

namespace dv {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    if (auto it = values_.find(key); it != values_.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(fallback);
}

int64_t MemoryPreferenceStore::GetInt(std::string_view key, int64_t fallback) const {
    if (auto it = values_.find(key); it != values_.end()) {
        if (const auto* number = std::get_if<int64_t>(&it->second)) return *number;
    }
    return fallback;
}

void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // The flag is taken before the count drops: after FailNextWrites(2), two writes report failure
    // and the third succeeds. The value is stored either way.
    lastWriteOk_ = failuresLeft_ == 0;
    if (failuresLeft_ > 0) --failuresLeft_;
    auto it = values_.find(key);
    if (it == values_.end()) {
        previous_.erase(std::string(key));
        values_.emplace(std::string(key), std::move(value));
        return;
    }
    // The old value must move out before the next line overwrites it. Writing an equal value also
    // counts, so the previous value then equals the current one.
    previous_.insert_or_assign(std::string(key), std::move(it->second));
    it->second = std::move(value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void MemoryPreferenceStore::SetInt(std::string_view key, int64_t value) {
    Set(key, value);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // Without this, a deleted key would still answer GetPreviousString.
    if (auto it = previous_.find(key); it != previous_.end()) previous_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
    previous_.clear();
}

std::optional<std::string> MemoryPreferenceStore::GetPreviousString(std::string_view key) const {
    if (auto it = previous_.find(key); it != previous_.end()) return PreferenceText(it->second);
    return std::nullopt;
}

}  // namespace dv
