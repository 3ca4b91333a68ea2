/*
 * Exposes the handles of a dialog's background to the engine's property table under string names,
 * and registers both dialog parts as components. The behaviour itself lives elsewhere.
 */
#include "shell/BackgroundDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dv {

void BackgroundDialog::Describe(PropertyTable<BackgroundDialog>& t) {
    t.Add("BackgroundBlur", &BackgroundDialog::BackgroundBlur)
        .Add("BackgroundGroup", &BackgroundDialog::BackgroundGroup)
        .Add("Background", &BackgroundDialog::Background)
        .Add("ButtonClose", &BackgroundDialog::ButtonClose);
}

DV_REGISTER_COMPONENT(BackgroundDialog);
DV_REGISTER_COMPONENT(ContentDialog);

}  // namespace dv
