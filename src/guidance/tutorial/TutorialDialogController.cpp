/*
 * Plays a list of lines as a speech. Show fades the pictures in and starts the Speak routine,
 * which types one line, waits and calls Advance; that starts a new routine for the next line or,
 * after the last, calls the completion callback. A tap joins the same chain through OnTap, which
 * first stops the routine and the typing tween. Hide cancels the speech from any point, and the
 * object is deactivated when the fade-out completes.
 */
#include "guidance/tutorial/TutorialDialogController.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dv {

namespace {

// The tween reaches the image through a handle, so an image destroyed during the fade is skipped.
// This also lets Show pass a null Shade.
Tween FadeImage(Scheduler& scheduler, const Object* owner, Image* image, float alpha, double seconds) {
    Handle<Image> faded(image);
    return scheduler.To<float>(
        owner, [faded] { return faded ? faded->GetColor().a : 0.f; },
        [faded](const float& a) {
            if (!faded) return;
            Color c = faded->GetColor();
            c.a = a;
            faded->SetColor(c);
        },
        alpha, seconds);
}

void SetImageAlpha(Image* image, float alpha) {
    if (!image) return;
    Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

void TutorialDialogController::Describe(PropertyTable<TutorialDialogController>& t) {
    using D = TutorialDialogController;
    t.Add("BoxButton", &D::BoxButton)
        .Add("Shade", &D::Shade)
        .Add("Character", &D::Character)
        .Add("DialogBox", &D::DialogBox)
        .Add("DialogContent", &D::DialogContent);
}

void TutorialDialogController::Awake() {
    if (Button* box = BoxButton.Get()) box->AddListener(this, [this] { OnTap(); });
}

const RichTextLabel* TutorialDialogController::Content() const {
    return DialogContent.Get();
}

bool TutorialDialogController::Showing() const {
    // While fading out the dialog is still active but no longer counts as showing, so OnTap
    // ignores taps during the fade.
    return GetGameObject().ActiveInHierarchy() && !hiding_.IsActive();
}

void TutorialDialogController::Show(std::vector<TextKey> lines, std::function<void()> onComplete) {
    tutorialTextList_ = std::move(lines);
    onAnimationComplete_ = std::move(onComplete);
    // An empty speech completes before anything is activated, leaving the dialog's visibility as
    // it was.
    if (tutorialTextList_.empty()) {
        if (auto done = std::move(onAnimationComplete_)) done();
        return;
    }
    GetGameObject().SetActive(true);
    StopSpeaking();
    // A fade-out still running from Hide would deactivate the dialog when it completes, so it is
    // killed before the new speech begins.
    hiding_.Kill();
    for (Tween& fade : fades_) fade.Kill();
    fades_.clear();
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    // The shade keeps its own colour and only has its alpha reset, while the other two pictures
    // are set to white. It also stops at kShadeAlpha instead of full opacity.
    SetImageAlpha(Shade.Get(), 0);
    for (Image* image : {Character.Get(), DialogBox.Get()}) {
        if (!image) continue;
        image->SetColor({1, 1, 1, 0});
        fades_.push_back(FadeImage(scheduler, this, image, 1, kFadeSeconds));
    }
    fades_.push_back(FadeImage(scheduler, this, Shade.Get(), kShadeAlpha, kFadeSeconds));
    if (RichTextLabel* label = DialogContent.Get()) {
        // Hide fades the label's alpha to 0, so it is restored here; until typing starts the text
        // is hidden by its character count instead.
        label->SetAlpha(1);
        label->SetMaxVisibleCharacters(0);
    }
    currentTutorialText_ = 0;
    // The first line starts typing once the box has faded in.
    NextLine();
    speaking_ = scheduler.Start(*this, Speak(kFadeSeconds));
}

void TutorialDialogController::NextLine() {
    RichTextLabel* label = DialogContent.Get();
    if (label && currentTutorialText_ < LineCount()) {
        label->SetTextKey(tutorialTextList_[static_cast<size_t>(currentTutorialText_)]);
        label->SetMaxVisibleCharacters(0);
    }
    // Holds the index of the next line, not the current one: with two lines it goes 0, 1, 2, and
    // at 2 Advance finds no line left.
    ++currentTutorialText_;
    // Set before the typing tween exists, so a tap during the opening fade already counts as
    // cutting the line short.
    inAnimation_ = true;
}

Routine TutorialDialogController::Speak(double delay) {
    if (delay > 0) co_await WaitSeconds(delay);
    RichTextLabel* label = DialogContent.Get();
    if (!label) co_return;
    // The count is both the tween's end value and the base of its duration: 50 characters take 0.5
    // s.
    const auto characters = static_cast<float>(label->VisibleCharacterCount());
    Handle<RichTextLabel> typed(label);
    typing_ = Scheduler::Of(GetWorld())
                  .To<float>(
                      this, [] { return 0.f; },
                      [typed](const float& shown) {
                          // A tiny margin so that a frame landing on a character's time shows it.
                          if (typed)
                              typed->SetMaxVisibleCharacters(static_cast<int>(std::floor(shown + 1e-4f)));
                      },
                      characters, characters * kCharacterSeconds);
    co_await typing_;
    label->SetMaxVisibleCharacters(-1);
    inAnimation_ = false;
    co_await WaitSeconds(kAutoAdvanceSeconds);
    Advance();
}

void TutorialDialogController::OnTap() {
    if (!Showing()) return;
    const bool typing = inAnimation_;
    // Needed in both cases: a running tween would overwrite the whole line with a partial one, and
    // a pending wait would advance a second time after the tap.
    StopSpeaking();
    // A line cut short is shown whole, and then waits for a tap: it does not move on by itself.
    if (typing) {
        ShowWhole();
        return;
    }
    Advance();
}

void TutorialDialogController::Advance() {
    if (currentTutorialText_ < LineCount()) {
        NextLine();
        speaking_ = Scheduler::Of(GetWorld()).Start(*this, Speak(0));
        return;
    }
    // Moved to a local before the call, because the callback may call Hide, which clears the
    // member while the function is still running.
    if (auto done = std::move(onAnimationComplete_)) done();
}

void TutorialDialogController::StopSpeaking() {
    Scheduler::Of(GetWorld()).Stop(speaking_);
    // The tween runs on the scheduler by itself, so stopping the routine that awaits it is not
    // enough.
    typing_.Kill();
}

void TutorialDialogController::ShowWhole() {
    if (RichTextLabel* label = DialogContent.Get()) label->SetMaxVisibleCharacters(-1);
    inAnimation_ = false;
}

void TutorialDialogController::Hide() {
    StopSpeaking();
    onAnimationComplete_ = nullptr;
    inAnimation_ = false;
    if (!GetGameObject().ActiveSelf()) return;
    for (Tween& fade : fades_) fade.Kill();
    fades_.clear();
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    for (Image* image : {Shade.Get(), Character.Get(), DialogBox.Get()})
        if (image) fades_.push_back(FadeImage(scheduler, this, image, 0, kFadeSeconds));
    Handle<RichTextLabel> label(DialogContent.Get());
    // The label's fade alone decides when the dialog is gone: Showing checks it, and its
    // completion deactivates the object. It runs its time even without a label.
    hiding_ = scheduler.To<float>(
        this, [label] { return label ? label->GetColor().a : 0.f; },
        [label](const float& a) {
            if (label) label->SetAlpha(a);
        },
        0.f, kFadeSeconds);
    Handle<GameObject> self(&GetGameObject());
    hiding_.OnComplete(this, [self] {
        if (self) self->SetActive(false);
    });
}

DV_REGISTER_COMPONENT(TutorialDialogController);

}  // namespace dv
