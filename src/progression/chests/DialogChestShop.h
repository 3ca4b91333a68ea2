#pragma once

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class DialogChestItem;
class RichTextLabel;

// The chest shop: one offer per kind of chest, for super cash, with the
// player's super cash above them. The mine's super-shop button opens it; its
// own shop button leads on to the super-cash hub and the other shops.
class DialogChestShop : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogChestShop>& t);

    Handle<RichTextLabel> TitleText;
    Handle<RichTextLabel> SuperCashText;
    Handle<Button> ButtonSuperShop;
    std::vector<Handle<DialogChestItem>> Items;

    static DialogChestShop* Open();

    void OnShow() override;
    void UpdateSuperCash();
    void OnClickSuperShop();

protected:
    void Awake() override;
};

}  // namespace dv
