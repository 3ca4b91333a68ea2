#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv {

// The name by which code asks for a text the player sees ("BOOST.OVERVIEW_TITLE");
// the text itself comes from the language table in use (Languages.h). Every key
// registers itself when it is made, so the start-up check can refuse a table
// that lacks any text the program may ask for before the first frame. Make keys
// as constants at namespace scope, never while the game runs.
class TextKey {
public:
    explicit TextKey(std::string_view name);

    std::string_view Name() const;
    // Its place among the registered keys: the active table keeps its texts in this order.
    std::size_t Index() const { return index_; }
    bool operator==(const TextKey& other) const { return index_ == other.index_; }

private:
    std::size_t index_;
};

// Every key made so far, in the order they were made; a name made twice is one key.
const std::vector<std::string_view>& RegisteredTextKeys();

// Keys "prefix.0" … "prefix.N-1", for texts read by position (the tips, a
// rarity's name by rarity).
template <std::size_t N>
std::array<TextKey, N> TextKeyList(std::string_view prefix) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TextKey, N>{TextKey(std::string(prefix) + "." + std::to_string(I))...};
    }
    (std::make_index_sequence<N>{});
}

// Keys "prefix.r.c" for a table of texts read by two positions.
template <std::size_t Rows, std::size_t Columns>
std::array<std::array<TextKey, Columns>, Rows> TextKeyGrid(std::string_view prefix) {
    return [&]<std::size_t... R>(std::index_sequence<R...>) {
        return std::array<std::array<TextKey, Columns>, Rows>{
            TextKeyList<Columns>(std::string(prefix) + "." + std::to_string(R))...};
    }
    (std::make_index_sequence<Rows>{});
}

}  // namespace dv
