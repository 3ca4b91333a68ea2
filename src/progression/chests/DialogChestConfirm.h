#pragma once

#include <vector>

#include "data/ChestType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class Image;
class RichTextLabel;
class VerticalLayoutGroup;

// Confirms a chest bought in the chest shop: the chest, the cards it holds
// for certain, its price. Buying pays at once and opens the chest dialog at
// the chest bought.
class DialogChestConfirm : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogChestConfirm>& t);

    Handle<RichTextLabel> TitleText;
    Handle<Image> Ribbon;
    Handle<RichTextLabel> ChestIcon;
    Handle<RichTextLabel> ContainsText;
    Handle<RichTextLabel> CardNumberText;
    // One line per rarity, Common to Legendary.
    std::vector<Handle<RichTextLabel>> Lines;
    Handle<VerticalLayoutGroup> LineGroup;
    Handle<RichTextLabel> PriceText;
    Handle<Button> ButtonBuy;

    static DialogChestConfirm* Open(ChestType type);

    void OnShow(ChestType type);
    void OnClickBuy();
    ChestType Type() const { return type_; }

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    ChestType type_ = ChestType::Normal;
};

}  // namespace dv
