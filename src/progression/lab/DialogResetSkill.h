#pragma once

#include <functional>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class RichTextLabel;

// Asks before the laboratory's tree is reset for super cash; short of it, the not-enough dialog
// opens and nothing else happens.
class DialogResetSkill : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogResetSkill>& t);

    Handle<RichTextLabel> TitleText;
    Handle<RichTextLabel> ContentText;
    Handle<RichTextLabel> CurrentSuperCash;
    Handle<Button> ButtonConfirm;

    // What the reset does once it is paid (the laboratory's own reset).
    std::function<void()> OnConfirmed;

    void OnShow() override;
    void OnClickConfirm();

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    void ShowTexts();
};

}  // namespace dv
