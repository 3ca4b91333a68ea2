#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dv {

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

// The text of an input field being edited, in code points so that a Chinese
// character is one step of the caret and one unit of the limit. Besides the
// committed text it holds the IME's composition: text the player is still
// picking characters for, shown at the caret but not yet part of the text
// (the limit and the content type apply when it is committed).
class TextEditBuffer {
public:
    // 0: no limit.
    void SetCharacterLimit(size_t limit);
    size_t CharacterLimit() const { return limit_; }
    void SetContentType(ContentType type);
    ContentType GetContentType() const { return type_; }

    std::string Text() const;
    // Replaces the text (filtered and cut to the limit); the caret goes to the end.
    void SetText(std::string_view utf8);
    size_t Caret() const { return caret_; }
    size_t Length() const { return text_.size(); }

    // Each answers whether the text changed.
    bool Insert(std::string_view utf8);
    bool Backspace();
    bool Delete();
    void MoveCaret(int by);
    void CaretToStart() { caret_ = 0; }
    void CaretToEnd() { caret_ = text_.size(); }

    // The IME's pending text and its own cursor (code points into it); empty ends it.
    void SetComposition(std::string_view utf8, int cursor = -1);
    bool Composing() const { return !composition_.empty(); }
    std::string Composition() const;

    // What the field shows: the text with the composition at the caret.
    std::string Display() const;
    // Code points of Display() before the composition, and the caret's place in Display().
    size_t CompositionStart() const { return caret_; }
    size_t CompositionLength() const { return composition_.size(); }
    size_t DisplayCaret() const;

private:
    // Whether `c` may stand at `at` in `text` under the content type.
    bool Accepts(const std::u32string& text, size_t at, char32_t c) const;

    std::u32string text_;
    std::u32string composition_;
    size_t caret_ = 0;
    size_t compositionCursor_ = 0;
    size_t limit_ = 0;
    ContentType type_ = ContentType::Standard;
};

}  // namespace dv
