/*
 * Titles the expedition help dialog, on its own label and on the dialog background where these
 * exist; Awake calls OnLanguageChanged itself, so the first title and a later change of language
 * take the same path.
 */
#include "progression/expeditions/DialogExpInfo.h"

#include "data/names/DataText.h"
#include "engine/RichTextLabel.h"
#include "shell/BackgroundDialog.h"

namespace dv {

void DialogExpInfo::Describe(PropertyTable<DialogExpInfo>& t) {
    t.Add("TitleText", &DialogExpInfo::TitleText);
}

DV_REGISTER_COMPONENT(DialogExpInfo);

void DialogExpInfo::Awake() {
    BaseDialog::Awake();
    OnLanguageChanged();
}

void DialogExpInfo::OnLanguageChanged() {
    if (TitleText) TitleText->SetTextKey(DATA_TEXT::EXPEDITION::INFO_TITLE);
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::EXPEDITION::INFO_TITLE));
}

}  // namespace dv
