#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class RichTextLabel;

// The investor's offer: super cash for watching an advert. The plain button closes it with nothing paid.
class DialogInvester : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogInvester>& t);

    // The super cash one watched advert pays, unless the template sets another.
    static constexpr int kDefaultSuperCash = 4000;

    Handle<RichTextLabel> TextCash;
    Handle<Button> ButtonCollect;
    Handle<Button> ButtonCollect2;
    int mGetSuperCash = kDefaultSuperCash;

    // Shows the central game object's investor dialog; null when the game carries no such dialog.
    static DialogInvester* Open();

    void OnShow() override;
    // The advert was watched: the dialog closes and the super cash is paid, once per advert.
    void CollectWithAdvert();

protected:
    void Awake() override;
};

}  // namespace dv
