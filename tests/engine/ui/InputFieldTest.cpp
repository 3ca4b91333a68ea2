/*
 * Tests a text field from tap to submit with a simulated input source. SetUp() builds the field
 * with its label and placeholder and taps it, so tests begin with the focus already taken. Input
 * actions are queued and handled in the next frame; the field then updates its text, what the
 * label shows, and the two lists filled by the listeners. Text still being composed is shown but
 * is kept out of the field's text and the change list.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/InputField.h"

namespace dv {
namespace {

using Kind = TextInput::Action::Kind;

class InputFieldTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject* box = ui.Box("Coupon", {540, 960}, {600, 120});
        GameObject* text = ui.stage.world.CreateObject("Text", box);
        label = text->AddComponent<RichTextLabel>();
        label->SetSize({560, 100});
        placeholder = ui.stage.world.CreateObject("Placeholder", box);
        // The field sits on the box that takes the tap, and the label and placeholder are its
        // children.
        field = box->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->SetCharacterLimit(8);
        field->AddChangedListener(box, [this](const std::string& t) { changes.push_back(t); });
        field->AddSubmitListener(box, [this](const std::string& t) { submitted.push_back(t); });
        ui.Frame();
        // Gives the field the focus, without which queued text is dropped.
        ui.Press({540, 960});
        ui.Release({540, 960});
        ui.Frame();
    }

    // `cursor` is the caret within a composition; committed text leaves it at 0.
    void Type(Kind kind, std::string text, int cursor = 0) {
        ui.text.Enqueue({kind, std::move(text), cursor});
        ui.Frame();
    }
    void Key(EditKey key) {
        ui.text.Enqueue({Kind::Key, {}, 0, key});
        ui.Frame();
    }

    test::UiStage ui;
    RichTextLabel* label = nullptr;
    GameObject* placeholder = nullptr;
    InputField* field = nullptr;
    // `changes` holds the whole text after each change, not the piece that was typed.
    std::vector<std::string> changes, submitted;
};

TEST_F(InputFieldTest, ATapFocusesAndTypingShowsInTheLabel) {
    EXPECT_TRUE(field->Focused());
    // The IME is told where the field is on the screen (y down): x 240..840, canvas y 900..1020.
    EXPECT_FLOAT_EQ(ui.text.Area().left, 240);
    EXPECT_FLOAT_EQ(ui.text.Area().right, 840);
    // Screen y runs down from the top of the 1920 high canvas, so the field's upper edge, canvas y
    // 1020, becomes 900. The box is centred at 960, so the two numbers only change places.
    EXPECT_FLOAT_EQ(ui.text.Area().top, 1920 - 1020);
    EXPECT_FLOAT_EQ(ui.text.Area().bottom, 1920 - 900);
    Type(Kind::Text, "VIP");
    EXPECT_EQ(field->Text(), "VIP");
    EXPECT_EQ(label->Text(), "VIP");
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"VIP"}));
}

TEST_F(InputFieldTest, CompositionShowsButIsNotTextUntilCommitted) {
    Type(Kind::Text, "礼包");
    Type(Kind::Composition, "ma", 2);
    EXPECT_EQ(field->Text(), "礼包");
    EXPECT_EQ(label->Text(), "礼包ma");
    // Only the committed text was reported; the composition added nothing.
    EXPECT_EQ(changes.size(), 1u);
    Key(EditKey::Backspace);  // the IME's own
    EXPECT_EQ(field->Text(), "礼包");
    // An empty composition ends composing, so keys belong to the field again.
    Type(Kind::Composition, "", 0);
    Type(Kind::Text, "码");
    EXPECT_EQ(label->Text(), "礼包码");
    Key(EditKey::Backspace);
    // Backspace takes off a whole character, though it is three bytes long in UTF-8.
    EXPECT_EQ(field->Text(), "礼包");
    EXPECT_EQ(changes, (std::vector<std::string>{"礼包", "礼包码", "礼包"}));
}

TEST_F(InputFieldTest, TypedTagsStayAsTyped) {
    Type(Kind::Text, "<b>x");
    EXPECT_EQ(label->Text(), "<b>x");
    // The label could read the tags as markup, so rich text has to be off for typed text.
    EXPECT_FALSE(label->RichTextEnabled());
}

TEST_F(InputFieldTest, EnterSubmitsAndLetsGo) {
    Type(Kind::Text, "ABC123");
    Key(EditKey::Submit);
    EXPECT_EQ(submitted, (std::vector<std::string>{"ABC123"}));
    EXPECT_FALSE(field->Focused());
    Type(Kind::Text, "more");  // nobody has the focus: dropped
    EXPECT_EQ(field->Text(), "ABC123");
}

TEST_F(InputFieldTest, ASecondFieldTakesTheFocusAway) {
    GameObject* other = ui.Box("Other", {540, 500}, {600, 120});
    auto* second = other->AddComponent<InputField>();
    // Leaves the first field in the middle of a composition when the focus moves.
    Type(Kind::Composition, "zh", 2);
    ui.Frame();
    ui.Press({540, 500});
    ui.Release({540, 500});
    ui.Frame();
    EXPECT_TRUE(second->Focused());
    EXPECT_FALSE(field->Focused());
    EXPECT_FALSE(field->Buffer().Composing());
    Type(Kind::Text, "7");
    EXPECT_EQ(second->Text(), "7");
    // The unfinished "zh" is thrown away, neither committed here nor carried into the second
    // field.
    EXPECT_EQ(field->Text(), "");
}

TEST_F(InputFieldTest, APressElsewhereLetsGoAndDropsTheComposition) {
    Type(Kind::Composition, "zhong", 5);
    // Outside the field's y 900..1020. There is no release, so the press alone is enough to take
    // the focus away.
    ui.Press({540, 300});
    ui.Frame();
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(label->Text(), "");
    // With the composition gone the field is empty, so the placeholder comes back.
    EXPECT_TRUE(placeholder->ActiveSelf());
}

}  // namespace
}  // namespace dv
