#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/ComponentRegistry.h"
#include "engine/PointerTarget.h"
#include "engine/Property.h"
#include "engine/RichTextLabel.h"
#include "engine/TextInput.h"
#include "engine/ui/ScrollHandOff.h"
#include "engine/ui/TextEditBuffer.h"

namespace dv {

// A one-line text box (the coupon code). A tap gives it the keyboard's focus
// and opens the IME; a press anywhere else, or Enter, lets go. The text shows
// through `textComponent` (a label below it, switched to plain text so a
// typed "<b>" stays as typed), the `placeholder` object shows while the text
// is empty, and a caret (and, under the IME's pending characters, an
// underline) is drawn over the label while focused.
class InputField : public Behaviour, public PointerTarget, public TextInputSink {
public:
    static void Describe(PropertyTable<InputField>& t);

    std::string Text() const { return buffer_.Text(); }
    // Sets the text as the game does (clearing it after a send): no changed callback.
    void SetText(std::string_view text);
    const TextEditBuffer& Buffer() const { return buffer_; }
    bool Focused() const;
    void Focus();
    void Blur();
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    RichTextLabel* TextComponent() const { return label_.Get(); }
    void SetTextComponent(RichTextLabel* label);
    void SetPlaceholder(GameObject* placeholder) { placeholder_ = placeholder, Refresh(); }
    void SetCharacterLimit(size_t limit) { buffer_.SetCharacterLimit(limit), Refresh(); }
    void SetContentType(ContentType type) { buffer_.SetContentType(type), Refresh(); }
    Color CaretColor() const { return caretColor_; }
    // Where the label's text starts in the buffer's Display(): a field that
    // shows at most `shownCharacters` (a long pasted code) shows the part
    // around the caret, "…" marking what is cut at either end.
    size_t ShownFrom() const { return shownFrom_; }
    // The caret blinks; false in its off half-second.
    bool CaretShown() const { return caretShown_; }

    void AddChangedListener(const Object* owner, std::function<void(const std::string&)> fn) {
        onChanged_.Add(owner, std::move(fn));
    }
    void AddSubmitListener(const Object* owner, std::function<void(const std::string&)> fn) {
        onSubmit_.Add(owner, std::move(fn));
    }

    void OnTextInput(std::string_view utf8) override;
    void OnTextComposition(std::string_view utf8, int cursor) override;
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override;

protected:
    void Awake() override;
    void Update() override;
    double NextFrameNeeded(double now) override;
    void OnDisable() override { Blur(); }
    void OnDestroy() override { Blur(); }
    void OnPointerDown(const PointerEvent&) override { scroll_.Reset(); }
    void OnPointerDrag(const PointerEvent& e) override { scroll_.Drag(GetGameObject(), e); }
    void OnPointerUp(const PointerEvent& e) override { scroll_.Release(e); }
    void OnPointerClick(const PointerEvent&) override {
        if (!scroll_.TakeClick()) Focus();
    }

private:
    void Refresh();
    void Changed();

    Handle<RichTextLabel> label_;
    Handle<GameObject> placeholder_;
    std::string initialText_;
    int characterLimit_ = 0;
    int shownCharacters_ = 0;  // 0: the whole text
    size_t shownFrom_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Color caretColor_ = Color::FromBytes(0x3A, 0x2A, 0x1E);
    bool interactable_ = true;

    TextEditBuffer buffer_;
    ScrollHandOff scroll_;
    CallbackList<const std::string&> onChanged_;
    CallbackList<const std::string&> onSubmit_;
    bool focused_ = false;
    bool caretShown_ = true;
    double blink_ = 0;
};

}  // namespace dv

DV_ENUM_NAMES(dv::ContentType, {"Standard", dv::ContentType::Standard},
              {"IntegerNumber", dv::ContentType::IntegerNumber},
              {"DecimalNumber", dv::ContentType::DecimalNumber});
