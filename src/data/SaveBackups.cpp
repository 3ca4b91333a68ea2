#include "data/SaveBackups.h"

#include <algorithm>
#include <charconv>

#include "data/PlayerPrefKeys.h"

namespace dv {

namespace {

constexpr std::string_view kHeader = "kept ";

struct Header {
    uint64_t order = 0;  // counts up with each copy, whatever the clock said
    Ticks stamp = 0;
    size_t documentAt = 0;
};

// "kept <order> <ticks>\n<document>".
std::optional<Header> ReadHeader(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    Header header;
    const char* last = text.data() + end;
    auto read = std::from_chars(text.data() + kHeader.size(), last, header.order);
    if (read.ec != std::errc() || read.ptr == last || *read.ptr != ' ') return std::nullopt;
    read = std::from_chars(read.ptr + 1, last, header.stamp);
    if (read.ec != std::errc() || read.ptr != last) return std::nullopt;
    header.documentAt = end + 1;
    return header;
}

}  // namespace

std::string SaveBackups::SlotKey(int slot) {
    return std::string(PLAYER_PEF::SAVE_GAME_DATA) + ".kept." + std::to_string(slot);
}

SaveBackups::SaveBackups(PreferenceStore& store) : store_(store) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string key = SlotKey(slot);
        if (!store_.HasKey(key)) continue;
        if (const auto header = ReadHeader(store_.GetString(key))) order_[slot] = header->order;
    }
}

bool SaveBackups::Keep(std::string_view document, Ticks now) {
    // An empty or unreadable slot first, else the oldest copy.
    int target = 0;
    uint64_t newest = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (order_[slot]) newest = std::max(newest, *order_[slot]);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!order_[slot]) {
            target = slot;
            break;
        }
        if (*order_[slot] < *order_[target]) target = slot;
    }
    std::string text(kHeader);
    text += std::to_string(newest + 1);
    text += ' ';
    text += std::to_string(now);
    text += '\n';
    text += document;
    store_.SetString(SlotKey(target), text);
    if (!store_.LastWriteSucceeded()) return false;
    order_[target] = newest + 1;
    return true;
}

std::vector<SaveBackups::Copy> SaveBackups::Copies() const {
    std::vector<Copy> kept;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!order_[slot]) continue;
        const std::string text = store_.GetString(SlotKey(slot));
        const auto header = ReadHeader(text);
        if (!header) continue;
        kept.push_back({header->order, header->stamp, text.substr(header->documentAt)});
    }
    std::sort(kept.begin(), kept.end(), [](const Copy& a, const Copy& b) { return a.order > b.order; });
    return kept;
}

std::vector<std::string> SaveBackups::NewestFirst() const {
    std::vector<std::string> documents;
    for (Copy& copy : Copies()) documents.push_back(std::move(copy.document));
    return documents;
}

}  // namespace dv
