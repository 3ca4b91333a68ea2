#pragma once

#include <array>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"
#include "shell/DialogId.h"

namespace dv {

class BaseDialog;

// The registry of the game's dialogs, a component of the central game
// object. A dialog is made from its template the first time it is asked for,
// as a hidden child of this object, and kept afterwards; the caller shows it.
// A dialog whose template the game does not carry (its feature is not built
// yet) answers null, and so does a template without a dialog on its root.
class DialogController : public BaseController {
public:
    // The cached dialog, made when there is none or the cached one is gone.
    BaseDialog* Get(DialogId id);
    template <class T>
    T* Get(DialogId id) {
        return dynamic_cast<T*>(Get(id));
    }
    // Whether the game carries the template of that dialog.
    static bool IsAvailable(DialogId id);

    // Every live dialog made so far, in the order they were made.
    const std::vector<Handle<BaseDialog>>& ListDialogs() const { return listDialogs_; }

    // Hides every shown dialog, in the order they were made.
    void HideAllDialog();
    int GetNumberActiveDialog() const;

    // Notification points of the dialogs' show and hide.
    void OnDialogShow(BaseDialog& dialog);
    void OnDialogHide(BaseDialog& dialog);
    // Run whenever a dialog shows, after it is active.
    CallbackList<> OnDialogShowCallback;

    // The back key: closes the newest shown dialog through its own hide, so a
    // close that pays (the idle offer) pays. A dialog that keeps the screen
    // while it plays (BaseDialog::ClosesOnBack) stops it; with no dialog shown
    // it does nothing. Answers whether a dialog closed.
    bool HandleBackButton();

private:
    BaseDialog* createDialog(const DialogEntry& entry);

    std::vector<Handle<BaseDialog>> listDialogs_;
    std::array<Handle<BaseDialog>, DIALOG_COUNT> cache_;
};

}  // namespace dv
