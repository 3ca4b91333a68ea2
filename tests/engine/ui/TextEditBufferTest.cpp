/*
 * Replays scripted edits on a TextEditBuffer and compares the text, the caret and what would be
 * shown on screen. A table row holds a character limit, a content type and a list of stored
 * operations; the parameterised test applies the settings to a fresh buffer, runs the operations
 * in order and checks the end state alone, so a wrong state in between goes unnoticed unless it
 * reaches the end. A separate test covers replacing the whole text and then lowering the limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/TextEditBuffer.h"

namespace dv {
namespace {

using Op = std::function<void(TextEditBuffer&)>;
// The callable keeps the pointer, not a copy of the characters, so the string must outlive the
// row; the literals used here do.
Op Ins(const char* s) {
    return [s](TextEditBuffer& b) { b.Insert(s); };
}
Op Back() {
    return [](TextEditBuffer& b) { b.Backspace(); };
}
Op Del() {
    return [](TextEditBuffer& b) { b.Delete(); };
}
Op Move(int by) {
    return [by](TextEditBuffer& b) { b.MoveCaret(by); };
}
// The cursor counts within the composed string. In "Composing" the caret stands at 1 and the
// cursor is 3, so the display caret is 1 + 3 = 4.
Op Compose(const char* s, int cursor = -1) {
    return [s, cursor](TextEditBuffer& b) { b.SetComposition(s, cursor); };
}

struct EditCase {
    const char* name;
    // Rows that pass 0 expect their text uncut, so 0 stands for no limit.
    size_t limit;
    ContentType type;
    std::vector<Op> ops;
    const char* wantText;
    // Counted in characters: "礼包" takes six bytes in UTF-8, yet its caret is 2.
    size_t wantCaret;
    const char* wantDisplay;
    size_t wantDisplayCaret;
};

class Editing : public testing::TestWithParam<EditCase> {};

TEST_P(Editing, EndsWithTheText) {
    const EditCase& c = GetParam();
    TextEditBuffer b;
    // Limit and type go in before the operations, so they act on the insertions themselves.
    b.SetCharacterLimit(c.limit);
    b.SetContentType(c.type);
    for (const Op& op : c.ops) op(b);
    EXPECT_EQ(b.Text(), c.wantText);
    EXPECT_EQ(b.Caret(), c.wantCaret);
    EXPECT_EQ(b.Display(), c.wantDisplay);
    EXPECT_EQ(b.DisplayCaret(), c.wantDisplayCaret);
}

using T = ContentType;
// Moves past an end must stop there: "DeleteAhead" moves by -5 in three characters and deletes
// from 0. Filtering works per character, so "-12.5a3" loses its point and letter but keeps the
// rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, Editing,
    testing::Values(
        EditCase{"AsciiTyping", 0, T::Standard, {Ins("ab"), Ins("c")}, "abc", 3, "abc", 3},
        // Backspace takes one whole Chinese character (three bytes), never a byte.
        EditCase{"ChineseBackspace", 0, T::Standard, {Ins("礼包码"), Back()}, "礼包", 2, "礼包", 2},
        EditCase{"InsertInTheMiddle", 0, T::Standard, {Ins("AC"), Move(-1), Ins("B")}, "ABC", 2, "ABC", 2},
        EditCase{"DeleteAhead", 0, T::Standard, {Ins("中文字"), Move(-5), Del()}, "文字", 0, "文字", 0},
        EditCase{"BackspaceAtStart", 0, T::Standard, {Ins("x"), Move(-1), Back()}, "x", 0, "x", 0},
        // The limit counts characters, not bytes.
        EditCase{"LimitInCharacters", 4, T::Standard, {Ins("一二三四五六")}, "一二三四", 4, "一二三四", 4},
        EditCase{"LimitStopsTyping", 3, T::Standard, {Ins("ab"), Ins("cd"), Ins("e")}, "abc", 3, "abc", 3},
        EditCase{"ControlCharactersDropped", 0, T::Standard, {Ins("a\nb\tc")}, "abc", 3, "abc", 3},
        EditCase{"BrokenUtf8Dropped", 0, T::Standard, {Ins("a\xE4\xB8"), Ins("b")}, "ab", 2, "ab", 2},
        EditCase{"IntegerOnlyDigits", 0, T::IntegerNumber, {Ins("-12.5a3")}, "-1253", 5, "-1253", 5},
        EditCase{"IntegerMinusOnlyFirst",
                 0,
                 T::IntegerNumber,
                 {Ins("5"), Ins("-"), Move(-1), Ins("-")},
                 "-5",
                 1,
                 "-5",
                 1},
        EditCase{
            "DigitNotBeforeMinus", 0, T::IntegerNumber, {Ins("-5"), Move(-2), Ins("3")}, "-5", 0, "-5", 0},
        EditCase{"DecimalOnePoint", 0, T::DecimalNumber, {Ins("3.1.4")}, "3.14", 4, "3.14", 4},
        // The composition shows at the caret, underlined by the field, but is not text yet.
        EditCase{
            "Composing", 0, T::Standard, {Ins("ab"), Move(-1), Compose("ni hao", 3)}, "ab", 1, "ani haob", 4},
        EditCase{"CompositionEndsInCommit",
                 0,
                 T::Standard,
                 {Ins("a"), Compose("ni"), Compose(""), Ins("你")},
                 "a你",
                 2,
                 "a你",
                 2},
        // A composition may run past the limit while composing; the commit is cut to it.
        EditCase{"CommitCutToLimit",
                 3,
                 T::Standard,
                 {Ins("ab"), Compose("zhong wen"), Compose(""), Ins("中文")},
                 "ab中",
                 3,
                 "ab中",
                 3}),
    [](const auto& info) { return info.param.name; });

// Lowering the limit cuts text already held: "1234" becomes "12" at once, and the caret has to
// come back from 4 to 2 to stay inside it.
TEST(TextEditBuffer, SetTextFiltersAndMovesTheCaretToTheEnd) {
    TextEditBuffer b;
    b.SetContentType(ContentType::IntegerNumber);
    b.SetText("12ab34");
    EXPECT_EQ(b.Text(), "1234");
    EXPECT_EQ(b.Caret(), 4u);
    b.SetCharacterLimit(2);
    EXPECT_EQ(b.Text(), "12");
    EXPECT_EQ(b.Caret(), 2u);
}

}  // namespace
}  // namespace dv
