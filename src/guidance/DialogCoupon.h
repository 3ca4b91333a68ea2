#pragma once

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "services/CouponAnswer.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class InputField;
class RichTextLabel;

// Sends a typed coupon code to the game's web service, one at a time. Codes
// are handled in lower case; an empty code, one already redeemed here and one
// typed while another is being checked are refused with a toast. Two words of
// the configuration never leave the device: one wipes the game once the
// player has confirmed, the other is kept back and does nothing.
class DialogCoupon : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogCoupon>& t);

    Handle<dv::InputField> InputField;
    Handle<Button> ButtonSendCoupon;
    Handle<RichTextLabel> TextSendCoupon;

    // The code being checked; empty when none is.
    const std::string& CurrentCoupon() const { return currentCoupon_; }

    void OnShow() override;
    void OnSendCoupon();
    // Whether the code is one of the configuration's own words (it is then handled here).
    bool CheckCustomCommand();

protected:
    void Awake() override;
    void OnLanguageChanged() override { ShowState(); }

private:
    void OnAccepted(const std::string& code, const CouponReward& reward);
    void AskToWipe();
    // The send button's caption: ready, checking, or no service set up.
    void ShowState();

    std::string currentCoupon_;
};

}  // namespace dv
