#pragma once

namespace dv::linebreak {

// Characters that must not begin a line: closing punctuation, CJK and ASCII.
bool NoBreakBefore(char32_t cp);
// Characters that must not end a line: opening brackets and quotes.
bool NoBreakAfter(char32_t cp);
// Han, kana, hangul and full-width forms: a line may break on either side.
bool IsIdeographic(char32_t cp);
bool IsSpace(char32_t cp);
// The marks around a title (《》〈〉): a line never breaks between them.
bool OpensTitle(char32_t cp);
bool ClosesTitle(char32_t cp);

// Whether a wrapped line may end between `before` and `after`. Sprites count
// as ideographic (U+FFFC stands for them). A space is broken after, never
// before; a hyphen after, when a letter follows ("Walk-|speed", never "-|5").
bool CanBreakBetween(char32_t before, char32_t after);

// Stands for an inline sprite in the break rules.
inline constexpr char32_t kObjectReplacement = 0xFFFC;

}  // namespace dv::linebreak
