#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/SpendSuperCashType.h"
#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;
class VerticalLayoutGroup;

// What the skill-point shop offers in one row: the points it sells, as the
// row's own text, and whether it is the pack of ten.
struct SkillPointOffer {
    std::string itemText;
    bool tenPack = false;
};

// Asks before super cash is spent on a shaft, a rock break, a shop item or
// skill points. The caller shows it and then sets the action confirming runs.
class DialogConfirmPurchase : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogConfirmPurchase>& t);

    Handle<RichTextLabel> TitleText;
    Handle<dv::VerticalLayoutGroup> VerticalLayoutGroup;
    Handle<Image> PurchaseIcon;
    Handle<GameObject> PurchaseLockIcon;
    Handle<Button> ButtonConfirm;
    Handle<RichTextLabel> CashIcon;
    Handle<RichTextLabel> SkillIcon;
    Handle<GameObject> Skillx10Icon;
    Handle<RichTextLabel> TextDescription;
    Handle<RichTextLabel> TextConfirm;

    // Run once when the player confirms; cleared as it runs, so a second tap pays nothing twice.
    std::function<void()> OnClickConfirm;

    using BaseDialog::OnShow;
    // `item` is read for PurchaseBoostItem, `skill` for PurchaseSkillPoint.
    void OnShow(double superCashCost, SpendSuperCashType kind, const ItemsEntity::Param* item = nullptr,
                const SkillPointOffer* skill = nullptr);
    // A question of the caller's own: title, the texts above and below, a picture and its scale.
    void OnShow(std::string_view title, std::string_view topText, std::string_view bottomText,
                std::string_view imageURL, float scale);
    void Confirm();

protected:
    void Awake() override;

private:
    void ShowPicture(std::string_view path, float scale);
};

}  // namespace dv
