#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dv {

// A dictionary that walks its entries in insertion order. The game lists
// shop goods, cards and the like by walking an index, and the order players
// see must be the table's row order, so a hash map alone will not do.
// Replacing the value of an existing key keeps its original position.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }
    // Values may be changed while walking; keys must not.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    bool Contains(const K& key) const { return index_.count(key) != 0; }

    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Find for a caller that asks for the same key over and over: `hint` is
    // where it was found last, and a hit there costs no hashing. Whatever
    // changed the map since, the answer is right; a stale hint is only slower.
    V* Find(const K& key, std::size_t& hint) {
        if (hint < entries_.size() && entries_[hint].first == key) return &entries_[hint].second;
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        hint = it->second;
        return &entries_[hint].second;
    }

    // Throws std::out_of_range for a missing key, like a failed dictionary look-up.
    const V& At(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("no entry for key " + KeyText(key));
    }

    // Adds a new entry; answers false (and changes nothing) when the key is present.
    bool TryAdd(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (!inserted) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    // Adds, or replaces the value of an existing key in place.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }

    // The value under key, default-constructed and appended when missing.
    V& GetOrAdd(const K& key) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }

    // Removes the entry; later entries keep their order. Answers whether it was there.
    bool Erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    // Removes every entry for which pred(key, value) holds.
    template <class Pred>
    std::size_t EraseIf(Pred pred) {
        const std::size_t removed =
            std::erase_if(entries_, [&](Entry& e) { return pred(e.first, e.second); });
        if (removed) Reindex();
        return removed;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

    void Reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

private:
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_arithmetic_v<K>)
            return std::to_string(key);
        else
            return "?";
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace dv
