#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class RichTextLabel;

// How expeditions work, in a few lines the template holds.
class DialogExpInfo : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogExpInfo>& t);

    Handle<RichTextLabel> TitleText;

protected:
    void Awake() override;
    void OnLanguageChanged() override;
};

}  // namespace dv
