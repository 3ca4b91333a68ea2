/*
 * Routes queued keyboard and IME input to the one sink that has the focus. Focus and Blur switch
 * the sink and turn SDL text input on and off, while BeginFrame hands over the actions collected
 * since the last frame. The sink is a plain pointer, so the owner's handle is checked before it is
 * called.
 */
#include "engine/TextInput.h"

#include <SDL.h>

#include <cmath>

namespace dv {
namespace {
TextInput* g_current = nullptr;
}

std::optional<EditKey> EditKeyFor(int sym, int mod) {
    switch (sym) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Submit;
        // A plain V is no editing key; only with Ctrl does it paste.
        case SDLK_v:
            return (mod & KMOD_CTRL) ? std::optional(EditKey::Paste) : std::nullopt;
        default:
            return std::nullopt;
    }
}

TextInput::TextInput() {
    g_current = this;
    // SDL starts with text input on; the IME should wake only for a field.
    StopPlatform();
}

TextInput::~TextInput() {
    // A newer instance may have taken over, and its registration must survive.
    if (g_current == this) g_current = nullptr;
}

TextInput* TextInput::Current() {
    return g_current;
}

void TextInput::StartPlatform() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    const PixelPoint a = box_.CanvasToOutput({area_.left, area_.top});
    const PixelPoint b = box_.CanvasToOutput({area_.right, area_.bottom});
    SDL_Rect r{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(std::ceil(b.x - a.x)),
               static_cast<int>(std::ceil(b.y - a.y))};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void TextInput::StopPlatform() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void TextInput::Focus(const Object* owner, TextInputSink* sink) {
    if (HasFocus(sink)) return;
    // A dead owner means the sink pointer may dangle, so it is not notified. The new focus is
    // stored before the callback, which therefore already sees the new state.
    TextInputSink* previous = owner_.Alive() ? sink_ : nullptr;
    owner_ = const_cast<Object*>(owner);
    sink_ = sink;
    if (previous && previous != sink) previous->OnFocusLost();
    StartPlatform();
}

void TextInput::Blur(const TextInputSink* sink) {
    // A field that has already lost the focus cannot take it from its successor.
    if (sink_ != sink) return;
    TextInputSink* lost = owner_.Alive() ? sink_ : nullptr;
    sink_ = nullptr;
    owner_ = nullptr;
    StopPlatform();
    if (lost) lost->OnFocusLost();
}

void TextInput::BeginFrame() {
    std::vector<Action> actions;
    // Swapping lets callbacks enqueue safely; their actions wait for the next frame. Once the
    // focus is gone, the remaining actions are dropped.
    actions.swap(queue_);
    for (const Action& a : actions) {
        // Checked before each one: an action may end the focus (a submit that closes the dialog).
        if (!sink_ || !owner_.Alive()) return;
        switch (a.kind) {
            case Action::Kind::Text:
                sink_->OnTextInput(a.text);
                break;
            case Action::Kind::Composition:
                sink_->OnTextComposition(a.text, a.cursor);
                break;
            case Action::Kind::Key:
                sink_->OnEditKey(a.key);
                break;
        }
    }
}

}  // namespace dv
