/*
 * Writes a 44-byte header, then one 16-bit value per sample, with the header's sizes worked out
 * beforehand from the sample count.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace dv::sfx {

namespace {

// Splits by shifting, so the low byte comes first whatever the host's byte order.
void Put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
void Put32(std::ofstream& f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xFFFF));
    Put16(f, static_cast<uint16_t>(v >> 16));
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // Counts what follows this field: 44 header bytes - 8 = 36, plus the samples.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(sampleRate));
    Put32(f, static_cast<uint32_t>(sampleRate * 2));
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    for (float s : samples) {
        // Clamped before scaling, since 1.5 x 32767 would not fit in int16_t.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        Put16(f, static_cast<uint16_t>(v));
    }
    if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace dv::sfx
