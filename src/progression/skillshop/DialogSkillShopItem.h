#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class CoinController;
class GameObject;
class RichTextLabel;

// One offer of the skill-point shop: one or ten points of a continent, for super cash at a fixed
// price or for the continent's cash at a price that grows with every point bought for cash.
class DialogSkillShopItem : public BaseController {
public:
    static void Describe(PropertyTable<DialogSkillShopItem>& t);

    Handle<CoinController> BuyCost;
    Handle<RichTextLabel> ItemText;
    Handle<GameObject> IconX10;
    Handle<GameObject> IconLock;
    Handle<Button> ButtonBuy;
    Handle<RichTextLabel> ButtonCaption;
    Handle<RichTextLabel> UnlockText;

    void Init(int continent, bool isBuyx10, bool buyWithSuperCash);
    void UpdateData();
    void OnClickBuy();

    int ContinentType() const { return continent_; }
    bool IsBuyx10() const { return isBuyx10_; }
    bool BuyWithSuperCash() const { return buyWithSuperCash_; }
    bool IsUnlocked() const;
    bool IsMaxSkillPoint() const;
    // The price shown and charged.
    double Price() const;

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    int Count() const { return isBuyx10_ ? 10 : 1; }
    void AddSkillPointSuccess();
    // At the path maximum: the "Maxed" toast, and true.
    bool RefuseAtMax();

    int continent_ = 0;
    bool isBuyx10_ = false;
    bool buyWithSuperCash_ = false;
};

}  // namespace dv
