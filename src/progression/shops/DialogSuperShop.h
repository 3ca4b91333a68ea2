#pragma once

#include <array>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"
#include "shell/DialogId.h"

namespace dv {

class Button;
class RichTextLabel;

// The super-cash hub: one entry per place that sells for super cash or
// hands it out (the item shop, the chest shop, the skill-point shop, the
// daily reward, the coupon). An entry shows only while the game carries its
// dialog, so the hub grows with the game.
class DialogSuperShop : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogSuperShop>& t);

    // The entries, in the order they stand.
    static constexpr std::array kEntries{DialogId::DialogShop, DialogId::DialogChestShop,
                                         DialogId::DialogSkillShop, DialogId::DialogDailyReward,
                                         DialogId::DialogCoupon};
    static constexpr size_t kEntryCount = kEntries.size();

    Handle<RichTextLabel> TitleText;
    // One per entry, in kEntries order.
    std::vector<Handle<Button>> Buttons;

    void OnShow() override;
    // The hub makes way for the dialog of the entry.
    void OnClickEntry(DialogId id);
    bool IsEntryShown(DialogId id) const;

protected:
    void Awake() override;
    void OnLanguageChanged() override;
};

}  // namespace dv
