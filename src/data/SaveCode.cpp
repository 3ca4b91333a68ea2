#include "data/SaveCode.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Crc32.h"

namespace dv::save_code {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHex = "0123456789abcdef";

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

// Strict: padding only at the end, and the bits padding leaves over must be
// zero, so that no two texts decode to the same bytes.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) value[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t pad = 0;
        if (last) pad = text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < 4 - pad) {
                v = value[static_cast<unsigned char>(text[i + k])];
                if (v < 0) return std::nullopt;
            }
            group = group << 6 | uint32_t(v);
        }
        if ((pad == 1 && (group & 0xFF)) || (pad == 2 && (group & 0xFFFF))) return std::nullopt;
        for (size_t k = 0; k < 3 - pad; ++k) out += char(group >> (16 - 8 * k) & 0xFF);
    }
    return out;
}

std::string Hex(uint32_t value) {
    std::string out(8, '0');
    for (int k = 7; k >= 0; --k, value >>= 4) out[k] = kHex[value & 15];
    return out;
}

std::optional<uint32_t> FromHex(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        const size_t digit = kHex.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        value = value << 4 | uint32_t(digit);
    }
    return value;
}

std::string Deflate(std::string_view document) {
    uLongf size = compressBound(static_cast<uLong>(document.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(document.data()),
              static_cast<uLong>(document.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// Streams, so a code claiming to unpack to gigabytes stops at the limit.
std::optional<std::string> Inflate(std::string_view packed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    std::array<char, 1 << 15> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        if (out.size() > kMaxDocumentBytes) status = Z_MEM_ERROR;
    }
    // Bytes after the stream's end are as wrong as a stream cut short.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Encode(std::string_view document) {
    const std::string packed = Deflate(document);
    std::string code(kPrefix);
    code += Base64(packed);
    code += ':';
    code += Hex(Crc32(packed));
    return code;
}

std::variant<std::string, Refusal> Decode(std::string_view pasted) {
    std::string code;
    code.reserve(pasted.size());
    for (char c : pasted)
        if (!IsSpace(c)) code += c;
    if (code.empty()) return Refusal::Empty;
    if (std::string_view(code).substr(0, kPrefix.size()) != kPrefix) return Refusal::Foreign;
    const std::string_view body = std::string_view(code).substr(kPrefix.size());
    const size_t split = body.rfind(':');
    if (split == std::string_view::npos) return Refusal::Damaged;
    const auto packed = FromBase64(body.substr(0, split));
    const auto checksum = FromHex(body.substr(split + 1));
    // Over the packed bytes, not the document: deflate ignores the spare bits
    // of its last byte, so a changed character there would unpack the same.
    if (!packed || !checksum || Crc32(*packed) != *checksum) return Refusal::Damaged;
    auto document = Inflate(*packed);
    if (!document) return Refusal::Damaged;
    return std::move(*document);
}

}  // namespace dv::save_code
