/*
 * Reads a picture's dimensions from its encoded bytes, trying PNG first and then JPEG. PNG keeps
 * them at fixed offsets, while the JPEG path hops from segment to segment until a frame header
 * turns up. The big-endian readers check no bounds, so their callers compare offsets with the
 * buffer's size first.
 */
#include "engine/EncodedImage.h"

#include <cstdint>

namespace dv {
namespace {

uint32_t Big32(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

uint16_t Big16(std::string_view b, size_t at) {
    return uint16_t((uint8_t(b[at]) << 8) | uint8_t(b[at + 1]));
}

std::optional<ImageSize> PngSize(std::string_view b) {
    // Signature, then the IHDR chunk first: length 13, type, width, height.
    if (b.size() < 24 || b.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
        b.substr(12, 4) != "IHDR")
        return std::nullopt;
    const uint32_t w = Big32(b, 16), h = Big32(b, 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return ImageSize{int(w), int(h)};
}

std::optional<ImageSize> JpegSize(std::string_view b) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them, so only their own two bytes
        // are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const uint16_t length = Big16(b, at + 2);
        if (length < 2) return std::nullopt;
        // Start-of-frame markers (not DHT C4, JPG C8, DAC CC) carry the size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The frame header stores one precision byte after the length, then height before
            // width.
            if (at + 9 > b.size()) return std::nullopt;
            const int h = Big16(b, at + 5), w = Big16(b, at + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return ImageSize{w, h};
        }
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> EncodedImageSize(std::string_view bytes) {
    if (auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

}  // namespace dv
