#pragma once

#include <functional>
#include <string>

#include "data/ManagerArea.h"
#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class AdButtonController;
class Button;
class Image;
class RichTextLabel;

// Asks before a manager is sold: half today's price of its hire at once, or
// the whole price after a watched advert. The manager goes first and the cash
// comes after: `OnSellManagerCallback` removes it and answers whether it
// could (it may have been assigned or sold meanwhile, or the player may be in
// another mine by the time an advert ends), and only a removal is paid.
// Its buttons are the objects "ButtonSellNormal" and "ButtonSellWithAd".
class DialogManagerSell : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogManagerSell>& t);

    Handle<RichTextLabel> TitleText;
    Handle<RichTextLabel> PriceText;
    Handle<RichTextLabel> AdPriceText;
    Handle<RichTextLabel> ManagerName;
    Handle<RichTextLabel> ManagerType;
    Handle<RichTextLabel> ManagerDescription;
    Handle<Image> ManagerAvatarFrame;
    Handle<Image> ManagerAvatar;
    Handle<Button> ButtonSellNormal;
    Handle<AdButtonController> ButtonSellWithAd;

    // Today's price of the manager's hire; a sale pays half of it, or all after an advert.
    double PriceCash = 0;
    std::function<bool()> OnSellManagerCallback;

    using BaseDialog::OnShow;
    void OnShow(double cash, const std::string& name, const ManagerEntity::Param& row, ManagerArea area);
    // The two buttons' sales; the advert button calls the second once its advert was watched.
    void SellNormal() { OnSellManager(PriceCash * 0.5); }
    void SellAfterAdvert() { OnSellManager(PriceCash); }

protected:
    void Awake() override;

private:
    void OnSellManager(double price);
};

}  // namespace dv
