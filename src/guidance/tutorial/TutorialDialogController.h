#pragma once

#include <functional>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/TextKey.h"
#include "engine/Tween.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class Image;
class RichTextLabel;

// The guide's speech: the screen dims, the guide and a speech box fade in and
// each line types itself out, one character (a code point, a sprite as one)
// every 0.01 s. A tap on the box shows a line being typed whole; a tap on a whole
// line, or 7 s of waiting after it, moves to the next line, and past the last one
// the speech is done. Only the box takes taps: the dimmed game stays playable, so
// a player who already knows what to tap is never held up. The typing is worked
// out from the time since the line began, by a tween, so it reads the same
// however the frames fall.
class TutorialDialogController : public BaseController {
public:
    static constexpr double kFadeSeconds = 0.2;
    static constexpr float kShadeAlpha = 0.4f;
    static constexpr double kCharacterSeconds = 0.01;
    static constexpr double kAutoAdvanceSeconds = 7;

    static void Describe(PropertyTable<TutorialDialogController>& t);

    // Says `lines`, then calls `onComplete`; with no lines, calls it at once.
    void Show(std::vector<TextKey> lines, std::function<void()> onComplete);
    // Fades out and goes; `onComplete` is not called.
    void Hide();
    // A tap on the speech box.
    void OnTap();

    bool Showing() const;
    bool InAnimation() const { return inAnimation_; }
    // The line on screen (0 for the first), -1 before the first.
    int CurrentLine() const { return currentTutorialText_ - 1; }
    int LineCount() const { return static_cast<int>(tutorialTextList_.size()); }
    const RichTextLabel* Content() const;

    Handle<Button> BoxButton;
    Handle<Image> Shade;
    Handle<Image> Character;
    Handle<Image> DialogBox;
    Handle<RichTextLabel> DialogContent;

protected:
    void Awake() override;

private:
    // Puts the next line in the box, none of it shown yet.
    void NextLine();
    Routine Speak(double delay);
    void Advance();
    void StopSpeaking();
    void ShowWhole();

    std::vector<TextKey> tutorialTextList_;
    std::function<void()> onAnimationComplete_;
    int currentTutorialText_ = 0;
    bool inAnimation_ = false;
    RoutineId speaking_;
    Tween typing_;
    Tween hiding_;
    std::vector<Tween> fades_;
};

}  // namespace dv
