#pragma once

#include "data/ChestType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class Image;
class RichTextLabel;

// One offer of the chest shop: a kind of chest, its name and its price in
// super cash. Buying asks for confirmation, or shows that super cash is short.
class DialogChestItem : public BaseController {
public:
    static void Describe(PropertyTable<DialogChestItem>& t);

    ChestType type = ChestType::Normal;
    Handle<RichTextLabel> NameText;
    Handle<RichTextLabel> PriceText;
    Handle<Image> Icon;
    Handle<Button> ButtonBuy;

    double Price() const;
    void UpdateData();
    void OnClickBuy();

protected:
    void Awake() override;
    void OnLanguageChanged() override { UpdateData(); }
};

// The name of a kind of chest: its rarity's mark and name, and "chest".
std::string ChestName(ChestType type);
// The super-cash price of a kind of chest in the shop; 0 for a kind the table lacks.
double ChestPrice(ChestType type);
// Short of super cash for a chest: the dialog that offers some for an advert.
void ShowNotEnoughSuperCashForChest();

}  // namespace dv
