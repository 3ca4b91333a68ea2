/*
 * Connects a text buffer to the keyboard, the IME and a label. While the field has focus,
 * TextInput sends it typed text, compositions and edit keys; these change buffer_, and Refresh
 * copies the visible part to the label and switches the placeholder. User edits go through
 * Changed, which also tells the listeners, while SetText only refreshes. Focus is held both in
 * focused_ and in TextInput, and Blur releases the two together.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/Clipboard.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "engine/ui/InputFieldOverlay.h"
#include "engine/ui/RectTransform.h"

namespace dv {

DV_REGISTER_COMPONENT(InputField);

namespace {
constexpr double kBlinkSeconds = 0.5;
}

void InputField::Describe(PropertyTable<InputField>& t) {
    using F = InputField;
    t.Add("textComponent", &F::label_)
        .Add("placeholder", &F::placeholder_)
        .Add("text", &F::initialText_)
        .Add("characterLimit", &F::characterLimit_)
        .Add("shownCharacters", &F::shownCharacters_)
        .Add("contentType", &F::contentType_)
        .Add("caretColor", &F::caretColor_)
        .Add("interactable", &F::interactable_);
}

void InputField::Awake() {
    // A zero or negative limit becomes 0; casting a negative one straight to size_t would give a
    // huge number.
    buffer_.SetCharacterLimit(characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) : 0);
    buffer_.SetContentType(contentType_);
    buffer_.SetText(initialText_);
    SetTextComponent(label_.Get());
}

void InputField::SetTextComponent(RichTextLabel* label) {
    label_ = label;
    if (label) {
        label->SetRichTextEnabled(false);
        label->SetAlignment(TextAlign::Left);
        label->SetVerticalAlignment(VerticalAlign::Middle);
        label->SetWrap(false);
        GameObject& object = label->GetGameObject();
        // The overlay sits on the label's object and is added once, so setting the same label
        // again does not stack a second one.
        if (!object.GetComponent<InputFieldOverlay>())
            object.AddComponent<InputFieldOverlay>()->SetField(this);
    }
    Refresh();
}

void InputField::SetText(std::string_view text) {
    buffer_.SetText(text);
    Refresh();
}

bool InputField::Focused() const {
    const TextInput* input = TextInput::Current();
    return focused_ && input && input->HasFocus(this);
}

void InputField::Focus() {
    TextInput* input = TextInput::Current();
    if (!interactable_ || !IsLive() || !input) return;
    focused_ = true;
    caretShown_ = true;
    blink_ = 0;
    // The IME's candidate window opens beside the field, not at the corner of the window.
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        const LocalRect r = rect->Rect();
        const Affine2 m = DrawList::CanvasToScreen() * GetTransform().LocalToWorld();
        const Vector2 a = m.Apply({r.x, r.y + r.height}), b = m.Apply({r.x + r.width, r.y});
        // The corners are sorted because the canvas-to-screen transform may flip an axis; the area
        // needs its smaller coordinates first.
        input->SetArea({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    input->Focus(this, this);
    Refresh();
}

void InputField::Blur() {
    if (!focused_) return;
    if (TextInput* input = TextInput::Current()) input->Blur(this);
    // TextInput may already have reported the loss; OnFocusLost returns at once when focused_ is
    // clear, so its work is done only once.
    OnFocusLost();
}

void InputField::OnFocusLost() {
    if (!focused_) return;
    focused_ = false;
    buffer_.SetComposition("");
    Refresh();
}

void InputField::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) Blur();
}

double InputField::NextFrameNeeded(double now) {
    // A focused field asks for every frame, since Update both blinks the caret and notices a press
    // elsewhere.
    return focused_ ? now : kNoFrameNeeded;
}

void InputField::Update() {
    if (!focused_) return;
    // A press anywhere else lets the keyboard go.
    if (const Input* input = Input::Current();
        input && input->PointerHeld() && input->PressedObject() != &GetGameObject())
        Blur();
    blink_ += GetWorld().DeltaTime();
    // Even half-seconds show the caret: 0.7 s is step 1, hidden; 1.1 s is step 2, shown.
    caretShown_ = static_cast<int64_t>(blink_ / kBlinkSeconds) % 2 == 0;
}

void InputField::Changed() {
    caretShown_ = true;
    blink_ = 0;
    Refresh();
    // Called last, so listeners find the label up to date. One may call SetText without looping
    // back here, as that does not invoke them.
    onChanged_.Invoke(buffer_.Text());
}

void InputField::OnTextInput(std::string_view utf8) {
    // SDL sends the committed text after ending the composition; end it here too in case it did not.
    buffer_.SetComposition("");
    if (buffer_.Insert(utf8))
        Changed();
    else
        Refresh();
}

void InputField::OnTextComposition(std::string_view utf8, int cursor) {
    buffer_.SetComposition(utf8, cursor);
    Refresh();
}

void InputField::OnEditKey(EditKey key) {
    // While the IME composes, its own window takes the editing keys.
    if (buffer_.Composing() && key != EditKey::Submit) return;
    switch (key) {
        case EditKey::Backspace:
            if (buffer_.Backspace()) Changed();
            return;
        case EditKey::Delete:
            if (buffer_.Delete()) Changed();
            return;
        case EditKey::Left:
            buffer_.MoveCaret(-1);
            break;
        case EditKey::Right:
            buffer_.MoveCaret(1);
            break;
        case EditKey::Home:
            buffer_.CaretToStart();
            break;
        case EditKey::End:
            buffer_.CaretToEnd();
            break;
        case EditKey::Paste:
            if (buffer_.Insert(ClipboardText())) Changed();
            return;
        case EditKey::Submit: {
            // Copied before anything else runs, so a listener that clears the field does not alter
            // the text being passed. Focus is let go first, which lets a listener take it again.
            const std::string text = buffer_.Text();
            Blur();
            onSubmit_.Invoke(text);
            return;
        }
    }
    // Only caret moves get here; they restart the blink so the caret is visible where it lands.
    // Edits return earlier, as Changed does the same.
    caretShown_ = true;
    blink_ = 0;
}

void InputField::Refresh() {
    std::string shown = buffer_.Display();
    shownFrom_ = 0;
    // A limit of 0 or 1 shows the whole text, as the check below needs room for more than an
    // ellipsis.
    const size_t limit = shownCharacters_ > 0 ? static_cast<size_t>(shownCharacters_) : 0;
    if (std::u32string all = utf8::Decode(shown); limit > 1 && all.size() > limit) {
        const size_t caret = buffer_.DisplayCaret();
        // With 25 characters, a limit of 10 and the caret at 18, the window starts at min(15, 8) =
        // 8 and ends at the caret. The first bound keeps it from running past the text's end.
        shownFrom_ = std::min(all.size() - limit, caret > limit ? caret - limit : 0);
        std::u32string part = all.substr(shownFrom_, limit);
        // The marks replace characters instead of adding any, so the part stays `limit` long and
        // shownFrom_ still matches its positions.
        if (shownFrom_ > 0) part.front() = U'…';
        if (shownFrom_ + limit < all.size()) part.back() = U'…';
        shown = utf8::Encode(part);
    }
    if (RichTextLabel* label = label_.Get()) label->SetText(shown);
    if (GameObject* placeholder = placeholder_.Get()) placeholder->SetActive(shown.empty());
}

}  // namespace dv
