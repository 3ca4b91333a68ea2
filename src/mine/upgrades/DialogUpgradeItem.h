#pragma once

#include "data/UpgradeType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class CoinController;
class Image;
class RichTextLabel;
struct UpgradeRow;

// One stat row of the upgrade dialog: icon, label, the value and what the
// chosen levels add.
class DialogUpgradeItem : public BaseController {
public:
    static void Describe(PropertyTable<DialogUpgradeItem>& t);

    Handle<Image> ParamIcon;
    Handle<RichTextLabel> ParamDescription;
    Handle<CoinController> ValueWhite;
    Handle<RichTextLabel> ValueGreen;

    UpgradeType GetUpgradeType() const { return upgradeType_; }
    // Takes the icon and the label of that parameter.
    void SetUpgradeType(UpgradeType type);
    // The value is bold at the maximum, where the gain is hidden.
    void Show(const UpgradeRow& row, bool atMaxLevel, CoinType cashType);

private:
    UpgradeType upgradeType_ = UpgradeType::Load;
};

}  // namespace dv
