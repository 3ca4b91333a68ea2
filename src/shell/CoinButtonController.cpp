/*
 * Joins a caption and a price display into one button. Awake fills in whichever of the two the
 * template left unset; the price methods then pass straight on to the coin display, and without
 * one the setters do nothing and Cash gives 0.
 */
#include "shell/CoinButtonController.h"

#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "shell/CoinController.h"

namespace dv {

DV_REGISTER_COMPONENT(CoinButtonController);

void CoinButtonController::Describe(PropertyTable<CoinButtonController>& t) {
    t.Add("label", &CoinButtonController::label_).Add("coin", &CoinButtonController::coin_);
}

void CoinButtonController::Awake() {
    const GameObject& self = GetGameObject();
    // Looked up before the caption, because the search below must know which label belongs to the
    // price.
    if (!coin_) coin_ = self.GetComponentInChildren<CoinController>(true);
    if (!label_) {
        // The caption is the first label that is not the price's own.
        for (RichTextLabel* label : self.GetComponentsInChildren<RichTextLabel>(true)) {
            if (coin_ && &label->GetGameObject() == &coin_->GetGameObject()) continue;
            label_ = label;
            break;
        }
    }
    if (label_) label_->SetTextKey(DATA_TEXT::NEW_MINE);
}

double CoinButtonController::Cash() const {
    return coin_ ? coin_->Cash() : 0;
}

void CoinButtonController::SetMoney(double cash, bool minify) {
    if (coin_) coin_->SetMoney(cash, minify);
}

void CoinButtonController::SetBuyAble(bool buyAble) {
    if (coin_) coin_->SetMoneyColor(buyAble);
}

}  // namespace dv
