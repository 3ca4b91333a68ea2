/*
 * Computes a CRC-32 one byte at a time from a 256-entry table built at compile time.
 */
#include "engine/Crc32.h"

#include <array>

namespace dv {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto kTable = MakeTable();

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
    // Inverting again cancels the starting value when there is no input, so empty bytes give 0.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace dv
