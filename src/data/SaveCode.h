#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace dv {

// A saved game as text a player can copy, mail or keep in a file, and paste
// back on another device: "DVSAVE1:" + base64 of the zlib-compressed document
// + ":" + the CRC-32 of those compressed bytes in hex (zlib's own check covers
// the document). The checksum and the strict base64 (no stray characters, no
// stray bits) make any changed character a refused code, never a different save.
namespace save_code {

inline constexpr std::string_view kPrefix = "DVSAVE1:";
// A code never unpacks to more than this (the store reads no larger file).
inline constexpr size_t kMaxDocumentBytes = 64u << 20;

enum class Refusal {
    Empty,    // nothing pasted
    Foreign,  // not one of this game's codes (another game's, a coupon, a newer format)
    Damaged,  // this game's code, but cut, changed or mistyped
};

std::string Encode(std::string_view document);

// The document, or why the code is refused. White space anywhere (a code
// pasted across lines) is ignored.
std::variant<std::string, Refusal> Decode(std::string_view code);

}  // namespace save_code
}  // namespace dv
