#pragma once

#include "engine/Handle.h"
#include "engine/Tween.h"
#include "shell/BaseController.h"
#include "shell/DialogController.h"

namespace dv {

class BackgroundDialog;
class ContentDialog;

// The base of every dialog. Showing grows the frame and the content from
// 95 % past 105 % back to 100 % while the scene behind darkens; hiding is
// immediate. The shade and the close button hide the dialog. Whenever a
// dialog becomes active it moves to the end of its parent's children, so the
// newest one draws above the others.
class BaseDialog : public BaseController {
public:
    // The registry that made it; null for a dialog made some other way.
    DialogController* GetDialogController() const { return dialogController_.Get(); }

    bool isShowing() const;
    void setShowing(bool showing);

    virtual void OnShow();
    virtual void OnHide();
    // Whether the back key may close it while it is the newest dialog shown;
    // a dialog that owns the screen while it plays (a chest opening) says no.
    virtual bool ClosesOnBack() const { return true; }
    void StopAllTweens();

    // Length of one grow step of the show animation.
    static constexpr double kGrowSeconds = 0.2;
    static constexpr double kShadeSeconds = 0.4;
    static constexpr float kShadeAlpha = 0.3f;

protected:
    virtual float BackgroundScale() const { return 1.f; }
    virtual float OnShowScaleAmount() const { return 0.05f; }

    void Awake() override;
    void OnEnable() override;

    BackgroundDialog* Background();
    ContentDialog* Content();

private:
    friend class DialogController;

    Handle<DialogController> dialogController_;
    Handle<BackgroundDialog> background_;
    Handle<ContentDialog> content_;
    bool partsFound_ = false;
    Tween backgroundTween_;
    Tween contentTween_;
    Tween shadeTween_;
};

}  // namespace dv
