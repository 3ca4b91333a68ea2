/*
 * Takes a typed coupon code through the checks that can be made on the device, sends it to the web
 * service and pays the reward once the service accepts it. currentCoupon_ ties the methods
 * together: OnSendCoupon sets it, CheckCustomCommand compares it, and ShowState turns it into the
 * button's caption. A path that ends a check must clear it, or later taps are refused as busy. An
 * accepted code goes into the save's CouponSubmitList, which OnSendCoupon searches before it
 * sends.
 */
#include "guidance/DialogCoupon.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/APIHelper.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

// ASCII only: a code's other letters (Chinese ones) are sent as typed.
std::string Lower(std::string text) {
    // The byte is taken as unsigned, so the bytes of a multi-byte UTF-8 letter, all 0x80 or above,
    // fall outside A to Z and pass unchanged: "GiFt7" becomes "gift7".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

void ShowToast(TextKey key) {
    if (GameController* game = GameController::Instance(); game && game->ToastController)
        game->ToastController->StartToast(std::string(Text(key)));
}

APIHelper* Api() {
    GameController* game = GameController::Instance();
    return game ? game->APIHelper.Get() : nullptr;
}

bool ServiceSetUp() {
    APIHelper* api = Api();
    return api && api->Configured();
}

}  // namespace

void DialogCoupon::Describe(PropertyTable<DialogCoupon>& t) {
    t.Add("InputField", &DialogCoupon::InputField)
        .Add("ButtonSendCoupon", &DialogCoupon::ButtonSendCoupon)
        .Add("TextSendCoupon", &DialogCoupon::TextSendCoupon);
}

DV_REGISTER_COMPONENT(DialogCoupon);

void DialogCoupon::Awake() {
    BaseDialog::Awake();
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(DATA_TEXT::DIALOG_COUPON));
    if (ButtonSendCoupon) ButtonSendCoupon->AddListener(this, [this] { OnSendCoupon(); });
}

void DialogCoupon::OnShow() {
    BaseDialog::OnShow();
    ShowState();
}

// Works the caption out from the service and currentCoupon_ each time, so it has to be called
// again after either changes. A service not set up takes precedence over a check in progress.
void DialogCoupon::ShowState() {
    if (!TextSendCoupon) return;
    if (!ServiceSetUp())
        TextSendCoupon->SetTextKey(DATA_TEXT::COUPON::NOT_SET_UP);
    else
        TextSendCoupon->SetTextKey(currentCoupon_.empty() ? DATA_TEXT::COUPON::SEND
                                                          : DATA_TEXT::COUPON::CHECKING);
}

void DialogCoupon::OnSendCoupon() {
    // A second send would overwrite the code whose answer is still awaited.
    if (!currentCoupon_.empty()) {
        ShowToast(DATA_TEXT::SETTINGS::COUPON_BUSY);
        return;
    }
    const std::string code = Lower(InputField ? InputField->Text() : std::string());
    if (code.empty()) {
        ShowToast(DATA_TEXT::SETTINGS::COUPON_EMPTY);
        return;
    }
    // The list holds codes already lowered, so "GIFT7" is found here once "gift7" has been
    // redeemed.
    const auto& used = DataManager::Instance().SavegameData().CouponSubmitList;
    if (std::find(used.begin(), used.end(), code) != used.end()) {
        ShowToast(DATA_TEXT::SETTINGS::COUPON_USED);
        return;
    }
    // Set before CheckCustomCommand, which reads the member and takes no argument.
    currentCoupon_ = code;
    if (CheckCustomCommand()) {
        currentCoupon_.clear();
        if (InputField) InputField->SetText("");
        return;
    }
    APIHelper* api = Api();
    if (!api || !api->Configured()) {
        currentCoupon_.clear();
        ShowToast(DATA_TEXT::COUPON::NOT_SET_UP);
        return;
    }
    // The answer could come after the dialog is gone, so both callbacks hold a handle and ask it
    // again instead of keeping a bare pointer.
    Handle<DialogCoupon> self(this);
    api->SubmitCouponCode(
        code,
        [self, code](const CouponReward& reward) {
            if (DialogCoupon* dialog = self.Get()) dialog->OnAccepted(code, reward);
        },
        [self] {
            if (DialogCoupon* dialog = self.Get()) {
                dialog->currentCoupon_.clear();
                dialog->ShowState();
            }
        });
    // Reads currentCoupon_ afresh, so the caption is right even if the answer came during the call
    // above.
    ShowState();
}

void DialogCoupon::OnAccepted(const std::string& code, const CouponReward& reward) {
    DataManager& data = DataManager::Instance();
    data.SavegameData().CouponSubmitList.push_back(code);
    // A reward of zero adds nothing, yet the code still counts as used.
    if (reward.SuperCash > 0) AddSuperCash(reward.SuperCash);
    // Written at once: the service has counted the code, so a kill before the
    // next pause must not lose it or its reward.
    data.Savegame();
    log::Info("coupon: accepted and saved ({} super cash)", reward.SuperCash);
    if (GameController* game = GameController::Instance(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("use_coupon_success", "name", code);
    currentCoupon_.clear();
    if (InputField) InputField->SetText("");
    if (GameController* game = GameController::Instance(); game && game->ToastController)
        game->ToastController->StartToast(
            FormatText(DATA_TEXT::COUPON::ACCEPTED, static_cast<long long>(reward.SuperCash)));
    ShowState();
}

// True tells OnSendCoupon to stop and clear the field without sending. Typed codes arrive lowered,
// so a configured word matches only if it has no ASCII capitals; one left empty matches nothing.
bool DialogCoupon::CheckCustomCommand() {
    const ServiceConfig& config = GameServices::Current().config;
    if (!config.wipeCommand.empty() && currentCoupon_ == config.wipeCommand) {
        AskToWipe();
        return true;
    }
    return !config.reservedCommand.empty() && currentCoupon_ == config.reservedCommand;
}

void DialogCoupon::AskToWipe() {
    DialogController* dialogs = GetDialogController();
    auto* confirm = dialogs ? dialogs->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase) : nullptr;
    if (!confirm) return;
    OnHide();
    confirm->OnShow(Text(DATA_TEXT::COUPON::WIPE_TITLE), Text(DATA_TEXT::COUPON::WIPE_CONFIRM),
                    Text(DATA_TEXT::COUPON::WIPE_WARNING), "Images/UI/Purchase/Lock", 0.6f);
    // The wipe destroys every dialog, this one and the confirmation with it:
    // it runs on the next frame, from the central object, not from their taps.
    confirm->OnClickConfirm = [] {
        if (GameController* game = GameController::Instance()) game->RequestDeleteDataAndReset();
    };
}

}  // namespace dv
