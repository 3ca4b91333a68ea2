#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Painter.h"

namespace dv {

// Keys that edit text rather than play the game.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit, Paste };

// The editing key an SDL key press stands for (SDL keycode and modifiers), if any.
std::optional<EditKey> EditKeyFor(int sdlKeycode, int sdlModifiers);

// What a focused text field hears.
class TextInputSink {
public:
    virtual ~TextInputSink() = default;
    // Committed text: typed keys, or the characters an IME settled on.
    virtual void OnTextInput(std::string_view utf8) = 0;
    // The IME's pending text and its cursor in code points; empty when it ends.
    virtual void OnTextComposition(std::string_view utf8, int cursor) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    // Focus went elsewhere (another field, or the field was let go).
    virtual void OnFocusLost() {}
};

// The keyboard's text for the one focused field. The platform loop queues
// what SDL reports (SDL_TEXTINPUT, SDL_TEXTEDITING, editing keys) and the
// queue goes out at the start of the next frame, as the pointer's does. The
// on-screen keyboard and the IME are open only while a field has the focus.
class TextInput {
public:
    struct Action {
        enum class Kind { Text, Composition, Key };
        Kind kind = Kind::Text;
        std::string text;
        int cursor = 0;
        EditKey key = EditKey::Backspace;
    };

    TextInput();
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // The one text input of the running game; null when none runs.
    static TextInput* Current();

    // `owner` is the sink's component: if it dies the focus goes with it.
    void Focus(const Object* owner, TextInputSink* sink);
    void Blur(const TextInputSink* sink);
    bool HasFocus(const TextInputSink* sink) const { return sink && sink_ == sink && owner_.Alive(); }
    bool Active() const { return sink_ && owner_.Alive(); }
    // Where the field sits (screen canvas pixels), so the IME's window can stand beside it.
    void SetArea(const ClipRect& area) { area_ = area; }
    const ClipRect& Area() const { return area_; }
    // Canvas → window points, for that window.
    void SetLetterbox(const Letterbox& box) { box_ = box; }

    void Enqueue(Action action) { queue_.push_back(std::move(action)); }
    bool HasQueued() const { return !queue_.empty(); }
    void BeginFrame();

private:
    void StartPlatform();
    void StopPlatform();

    Handle<Object> owner_;
    TextInputSink* sink_ = nullptr;
    ClipRect area_;
    Letterbox box_;
    std::vector<Action> queue_;
};

}  // namespace dv
