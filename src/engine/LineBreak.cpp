#include "engine/LineBreak.h"

#include <string_view>

namespace dv::linebreak {

namespace {

// Closing punctuation (ASCII, CJK and full-width), small kana and
// iteration marks: a line never begins with one of these.
constexpr std::u32string_view kNoStart =
    U"!%),.:;?]}\u2019\u201D\u2025\u2026"
    U"\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u309D\u309E"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
    U"\u30FB\u30FC\u30FD\u30FE"
    U"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";

// Opening brackets and quotes: a line never ends with one of these.
constexpr std::u32string_view kNoEnd =
    U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A"
    U"\uFF08\uFF3B\uFF5B\uFFE5";

}  // namespace

bool NoBreakBefore(char32_t cp) {
    return kNoStart.find(cp) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t cp) {
    return kNoEnd.find(cp) != std::u32string_view::npos;
}

bool IsIdeographic(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF)       // CJK radicals, punctuation, kana, unified ideographs
           || (cp >= 0xAC00 && cp <= 0xD7AF)    // hangul syllables
           || (cp >= 0xF900 && cp <= 0xFAFF)    // compatibility ideographs
           || (cp >= 0xFE30 && cp <= 0xFE4F)    // compatibility forms
           || (cp >= 0xFF00 && cp <= 0xFFEF)    // full-width forms
           || (cp >= 0x20000 && cp <= 0x3FFFF)  // supplementary ideographs
           || cp == 0x2026 || cp == 0x2025 || cp == kObjectReplacement;
}

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

bool OpensTitle(char32_t cp) {
    return cp == 0x300A || cp == 0x3008;
}
bool ClosesTitle(char32_t cp) {
    return cp == 0x300B || cp == 0x3009;
}

namespace {
bool IsLatinLetter(char32_t cp) {
    return (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7);
}
bool IsHyphen(char32_t cp) {
    return cp == U'-' || cp == 0x2010;
}
}  // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (NoBreakBefore(after) || NoBreakAfter(before)) return false;
    if (IsSpace(before)) return true;
    if (IsHyphen(before) && IsLatinLetter(after)) return true;
    return IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace dv::linebreak
