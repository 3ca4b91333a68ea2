#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/Ticks.h"

namespace dv {

// The last good saved games, kept in the store beside the live one: one each
// time a game that loaded clean starts, one per hour of play. When the live
// save and its previous generation are both damaged, the newest of these that
// loads clean brings the game back with at most an hour lost.
//
// Each copy sits in a slot of its own ("SaveGameData.kept.0" … ".9") as a
// header line (a count that orders the copies whatever the clock said, and the
// moment it was kept), then the document; a new copy replaces the oldest
// slot, so a damaged slot costs that copy alone.
class SaveBackups {
public:
    static constexpr int kSlots = 10;
    // How much play between two copies.
    static constexpr Ticks kEvery = 3600 * kTicksPerSecond;

    // Reads the slots' headers (the documents are read only when needed).
    explicit SaveBackups(PreferenceStore& store);

    // Keeps `document` as the newest copy, in place of the oldest (or an empty
    // or unreadable slot). Answers whether the store took it.
    bool Keep(std::string_view document, Ticks now);

    struct Copy {
        uint64_t order = 0;
        Ticks kept = 0;  // when it was kept, by the device's clock then
        std::string document;
    };
    // The kept copies, newest first; slots that do not read are left out.
    std::vector<Copy> Copies() const;
    // Their documents alone, in the same order.
    std::vector<std::string> NewestFirst() const;

    static std::string SlotKey(int slot);

private:
    PreferenceStore& store_;
    std::array<std::optional<uint64_t>, kSlots> order_{};
};

}  // namespace dv
