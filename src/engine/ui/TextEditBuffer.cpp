/*
 * Edits a line of text held as code points, with UTF-8 at the interface. Insert is the way into
 * the committed text, SetText included, so the limit and the content type are checked in one
 * place. The caret stays between 0 and the text's length. The composition is kept apart and merged
 * only for display.
 */
#include "engine/ui/TextEditBuffer.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace dv {

void TextEditBuffer::SetCharacterLimit(size_t limit) {
    limit_ = limit;
    if (limit_ > 0 && text_.size() > limit_) text_.resize(limit_);
    caret_ = std::min(caret_, text_.size());
}

void TextEditBuffer::SetContentType(ContentType type) {
    type_ = type;
    // Filters the existing text again under the new type. Text() builds a separate string, so
    // SetText may clear text_ first; the composition is dropped and the caret goes to the end.
    SetText(Text());
}

std::string TextEditBuffer::Text() const {
    return utf8::Encode(text_);
}
std::string TextEditBuffer::Composition() const {
    return utf8::Encode(composition_);
}

void TextEditBuffer::SetText(std::string_view utf8) {
    text_.clear();
    caret_ = 0;
    composition_.clear();
    Insert(utf8);
}

bool TextEditBuffer::Accepts(const std::u32string& text, size_t at, char32_t c) const {
    // Control characters (a pasted line break, a tab) never enter a one-line field.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    if (type_ == ContentType::Standard) return true;
    // A digit may not go before the sign: with the caret at 0 in "-5", a 3 is refused.
    if (c >= '0' && c <= '9') return !(at == 0 && !text.empty() && text[0] == '-');
    if (c == '-') return at == 0 && (text.empty() || text[0] != '-');
    if (c == '.' && type_ == ContentType::DecimalNumber) return text.find(U'.') == std::u32string::npos;
    return false;
}

bool TextEditBuffer::Insert(std::string_view utf8) {
    bool changed = false;
    for (char32_t c : utf8::Decode(utf8)) {
        if (limit_ > 0 && text_.size() >= limit_) break;
        // A refused character is skipped and the rest still tried, so pasting "1a2" into a number
        // field enters 12.
        if (!Accepts(text_, caret_, c)) continue;
        text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(caret_), c);
        ++caret_;
        changed = true;
    }
    return changed;
}

bool TextEditBuffer::Backspace() {
    if (caret_ == 0) return false;
    text_.erase(--caret_, 1);
    return true;
}

bool TextEditBuffer::Delete() {
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, 1);
    return true;
}

void TextEditBuffer::MoveCaret(int by) {
    // Signed, so that a step left from 0 becomes -1 and is clamped instead of wrapping round.
    const auto to = static_cast<std::ptrdiff_t>(caret_) + by;
    caret_ =
        static_cast<size_t>(std::clamp<std::ptrdiff_t>(to, 0, static_cast<std::ptrdiff_t>(text_.size())));
}

void TextEditBuffer::SetComposition(std::string_view utf8, int cursor) {
    composition_ = utf8::Decode(utf8);
    std::erase_if(composition_, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    // A negative cursor means the end of the composition. The clamp comes after the filtering,
    // which may have shortened it.
    compositionCursor_ = cursor < 0 ? composition_.size() : std::min<size_t>(cursor, composition_.size());
}

std::string TextEditBuffer::Display() const {
    std::u32string shown = text_;
    shown.insert(caret_, composition_);
    return utf8::Encode(shown);
}

size_t TextEditBuffer::DisplayCaret() const {
    return caret_ + (composition_.empty() ? 0 : compositionCursor_);
}

}  // namespace dv
