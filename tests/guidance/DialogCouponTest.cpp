// The coupon dialog against the game's real service on a local port.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/PlayerPrefKeys.h"
#include "data/names/DataText.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "guidance/DialogCoupon.h"
#include "services/LocalServers.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

using namespace std::chrono_literals;

// Runs the coupon dialog through its own input field and button, against a server on a local port
// or none at all. Each test starts with Open, which fills `dialog`; Send then types and clicks,
// and AwaitAnswer runs frames until no code is in flight. What happened is read from the toast,
// the button's caption, the save in memory and the save in the store.
class DialogCouponTest : public ::testing::Test {
protected:
    // The config and the DISPLAY key go in before Boot, so the game starts with them. An empty
    // `base` stands for no service.
    void Open(const std::string& base, double timeout = 10) {
        stage.services.config.apiBaseUrl = base;
        stage.services.config.webTimeoutSeconds = timeout;
        stage.services.config.wipeCommand = "plinthomarvex";
        stage.services.config.reservedCommand = "quadrowmelb";
        stage.store.SetInt(PLAYER_PEF::DISPLAY, 1);
        stage.Boot();
        stage.Frame();
        dialog = stage.Game().DialogController->Get<DialogCoupon>(DialogId::DialogCoupon);
        dialog->OnShow();
        stage.Frame();
    }
    void Send(const std::string& typed) {
        dialog->InputField->SetText(typed);
        dialog->ButtonSendCoupon->Click();
    }
    // Frames, with real time passing, until the code in flight has its answer.
    void AwaitAnswer() {
        // The 15 s limit outlasts the default 10 s timeout, so a lost answer ends in failed
        // expectations instead of a hang.
        const auto start = std::chrono::steady_clock::now();
        while (!dialog->CurrentCoupon().empty() && std::chrono::steady_clock::now() - start < 15s) {
            stage.Frame();
            std::this_thread::sleep_for(2ms);
        }
    }
    std::string Toast() { return stage.Game().ToastController->Text(); }
    std::string Caption() { return dialog->TextSendCoupon->Text(); }
    const std::vector<std::string>& Used() { return stage.Save().CouponSubmitList; }

    test::ShellStage stage;
    DialogCoupon* dialog = nullptr;
};

TEST_F(DialogCouponTest, ACodeIsRedeemedOncePaidAndSavedAtOnceThenRefusedWithoutAsking) {
    test::RealService service;
    // 300 is the reward and 5 the uses: one redemption adds 300 and leaves 4.
    service.Store().AddCoupon("welcome", 300, 5);
    Open(service.Base());
    const double before = stage.Save().SuperCash;

    // Three spellings of one code: it is recorded in lower case, which is how the later "WELCOME"
    // finds it already used.
    Send("WelCome");
    EXPECT_EQ(Caption(), Text(DATA_TEXT::COUPON::CHECKING));
    AwaitAnswer();
    EXPECT_EQ(Used(), std::vector<std::string>{"welcome"});
    EXPECT_EQ(stage.Save().SuperCash, before + 300);
    // The test never saves by itself, so a stored reward shows that redeeming wrote it.
    ASSERT_TRUE(stage.StoredSave());
    EXPECT_EQ(stage.StoredSave()->SuperCash, before + 300);
    EXPECT_EQ(stage.StoredSave()->CouponSubmitList, std::vector<std::string>{"welcome"});
    EXPECT_EQ(Caption(), Text(DATA_TEXT::COUPON::SEND));

    Send("WELCOME");
    EXPECT_EQ(Toast(), Text(DATA_TEXT::SETTINGS::COUPON_USED));
    EXPECT_TRUE(dialog->CurrentCoupon().empty());
    EXPECT_EQ(service.Store().UsesLeft("welcome"), 4);  // never sent again
}

TEST_F(DialogCouponTest, EmptyAndConcurrentCodesAreRefusedAndATimedOutCodeFreesTheDialog) {
    test::StandIn slow([](const httplib::Request&, httplib::Response& res, const test::StandIn& self) {
        // Holds the answer for up to 60 × 50 ms = 3 s, well past the 0.5 s timeout, but looks at
        // Stopping between naps so the server can shut down early.
        for (int i = 0; i < 60 && !self.Stopping(); ++i) std::this_thread::sleep_for(50ms);
        res.set_content(R"({"ok":true})", "application/json");
    });
    Open(slow.Base(), 0.5);
    Send("");
    EXPECT_EQ(Toast(), Text(DATA_TEXT::SETTINGS::COUPON_EMPTY));
    Send("first");
    Send("second");
    EXPECT_EQ(Toast(), Text(DATA_TEXT::SETTINGS::COUPON_BUSY));
    EXPECT_EQ(dialog->CurrentCoupon(), "first");
    AwaitAnswer();
    EXPECT_TRUE(dialog->CurrentCoupon().empty());
    // A timed-out code is not recorded as used.
    EXPECT_TRUE(Used().empty());
    Send("second");
    EXPECT_EQ(dialog->CurrentCoupon(), "second");
}

TEST_F(DialogCouponTest, WithoutAServiceTheButtonSaysSoAndNothingIsSent) {
    Open("");
    EXPECT_EQ(Caption(), Text(DATA_TEXT::COUPON::NOT_SET_UP));
    Send("welcome");
    EXPECT_EQ(Toast(), Text(DATA_TEXT::COUPON::NOT_SET_UP));
    EXPECT_TRUE(dialog->CurrentCoupon().empty());
}

TEST_F(DialogCouponTest, TheConfiguredWordsStayOnTheDeviceAndTheWipeAsksFirst) {
    // Declared before the server whose handler captures it by reference, so it is destroyed after
    // it.
    int requests = 0;
    test::StandIn counting([&](const httplib::Request&, httplib::Response& res, const test::StandIn&) {
        ++requests;
        res.set_content(R"({"ok":true})", "application/json");
    });
    Open(counting.Base());
    // A recognisable amount, put in the store to tell the old save from whatever follows the wipe.
    stage.Save().SuperCash = 1234;
    stage.Data().Savegame();

    Send("QuadrowMelb");
    stage.Run(0.5);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_TRUE(Used().empty());

    Send("plinthomarvex");
    auto* confirm =
        stage.Game().DialogController->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    EXPECT_TRUE(confirm->isShowing());
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(confirm->TextConfirm->Text(), Text(DATA_TEXT::COUPON::WIPE_WARNING));
    stage.Run(0.5);
    EXPECT_EQ(stage.StoredSave()->SuperCash, 1234);  // asking wipes nothing

    confirm->Confirm();
    EXPECT_EQ(stage.StoredSave()->SuperCash, 1234);  // not inside the tap
    stage.Frame();
    stage.Frame();
    // Open set this key, so its absence shows that the wipe reaches beyond the saved game.
    EXPECT_FALSE(stage.store.HasKey(PLAYER_PEF::DISPLAY));
    // Either no save or a new one may be there by now; none counts as 0, and only the old 1234
    // fails.
    EXPECT_NE(stage.StoredSave() ? stage.StoredSave()->SuperCash : 0, 1234);
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace dv
