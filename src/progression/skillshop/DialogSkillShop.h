#pragma once

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class DialogSkillShopItem;
class GameObject;
class RichTextLabel;

// The skill-point shop: twelve offers, one and ten points of each continent for super cash (one
// section) and for the continent's cash (the other), and a way on to the super shop.
class DialogSkillShop : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogSkillShop>& t);

    Handle<GameObject> ShopBuyCashContent;
    Handle<GameObject> ShopBuySuperCashContent;
    Handle<Button> ButtonOpenSuperShop;
    Handle<RichTextLabel> CurrentSuperCash;

    void OnShow() override;
    void UpdateData();
    // Every row, buy-1 before buy-10, Grass to Sakura, super cash before cash.
    const std::vector<Handle<DialogSkillShopItem>>& Items() const { return items_; }

protected:
    void Awake() override;

private:
    void CreateSkillItems();
    void CreateSkillShopItem(int continent, bool isBuyx10, bool buyWithSuperCash);
    void OnSuperCashChange();
    void OpenSuperShop();

    std::vector<Handle<DialogSkillShopItem>> items_;
};

}  // namespace dv
