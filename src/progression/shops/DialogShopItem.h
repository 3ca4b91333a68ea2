#pragma once

#include <functional>

#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class Image;
class RichTextLabel;

// One row of the item shop: an item's picture, what it does, and either its
// price (for sale) or how many the player owns with the button that uses one.
class DialogShopItem : public BaseController {
public:
    static void Describe(PropertyTable<DialogShopItem>& t);

    Handle<RichTextLabel> BoostDuration;
    Handle<RichTextLabel> BoostMultiple;
    Handle<RichTextLabel> InstantCashIcon;
    Handle<Image> ItemIcon;
    Handle<Button> ButtonBuy;
    Handle<RichTextLabel> ButtonBuyValue;
    Handle<Button> ButtonUse;
    Handle<RichTextLabel> ButtonUseTextRemain;

    std::function<void()> OnClickBuy;
    std::function<void()> OnClickUse;

    void SetParam(const ItemsEntity::Param& item);
    // The buy button for an item on sale, the use button for one owned.
    void SetBuyType(bool buy);
    void SetRemain(int count);
    int ItemID() const { return itemId_; }

protected:
    void Awake() override;

private:
    int itemId_ = 0;
};

}  // namespace dv
