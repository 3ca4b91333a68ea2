// The investor: his button's visits, his dialog, and the super cash his advert pays.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/idle/DialogInvester.h"
#include "mine/idle/InvesterButton.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Boots the mine and puts a fake advert bridge in place of the game's, so a test decides when an
// advert has been watched.
class InvesterTest : public ::testing::Test {
protected:
    InvesterTest() {
        stage.BootIntoMine();
        // Built on the manager's own Answers(), so the manager must exist first, which is why the
        // boot comes before.
        auto made = std::make_unique<FakeAdsBridge>(stage.Game().AdsManager->Answers());
        // The raw pointer is taken before the move; afterwards the manager owns the bridge and the
        // test only looks at it.
        bridge = made.get();
        stage.Game().AdsManager->SetBridge(std::move(made));
    }

    ShellStage stage;
    FakeAdsBridge* bridge = nullptr;
};

TEST_F(InvesterTest, ThePlainButtonPaysNothingAndTheAdvertPaysOnce) {
    // A starting amount other than zero tells adding from overwriting: 7 + 4000 must give 4007.
    stage.Data().SetSuperCash(7);
    DialogInvester* dialog = DialogInvester::Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_EQ(dialog->TextCash->Text(), "4000");
    dialog->ButtonCollect->Click();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(stage.Data().SuperCash(), 7);
    EXPECT_TRUE(bridge->placements.empty());

    ASSERT_EQ(DialogInvester::Open(), dialog) << "the same dialog, kept hidden between offers";
    dialog->ButtonCollect2->Click();
    // Exactly one entry, so the plain button's round asked for no advert.
    EXPECT_EQ(bridge->placements, std::vector<std::string>{"10004420"});
    // A frame passes first, so that a payment merely put off to the next frame would show here.
    stage.Frame();
    EXPECT_EQ(stage.Data().SuperCash(), 7) << "nothing before the advert is watched";
    bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(stage.Data().SuperCash(), 4007);
    EXPECT_EQ(stage.StoredSave()->SuperCash, 4007) << "written at once";
    // A second delivery for the same offer must leave 4007 as it is.
    bridge->Deliver();
    stage.Frame();
    EXPECT_EQ(stage.Data().SuperCash(), 4007);
}

// Every 10,800 frames, whether or not the last visit was taken up; a tap hides the button and opens the
// offer.
TEST_F(InvesterTest, HisButtonComesBackEveryTenThousandEightHundredFrames) {
    GameObject* menu = stage.GetWorld().CreateObject("TopMenu");
    GameObject* object = stage.GetWorld().CreateObject("ButtonInvester", menu);
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    // The counter sits on the menu, which stays active while the button's own object is hidden.
    auto* visits = menu->AddComponent<InvesterButton>();
    visits->Init(*button);
    stage.Frame();
    ASSERT_FALSE(object->ActiveSelf()) << "hidden when the scene starts";

    // Returns at once if the count is already there. Never ask for more than kFramesBetweenVisits:
    // the frame after that value sets the count back to 0, so the loop would not end.
    const auto runTo = [&](int count) {
        while (visits->countTimes < count) stage.Frame();
    };
    // The edge itself: at the full count the button is still hidden, and one frame later it is out
    // with the count at 0.
    runTo(InvesterButton::kFramesBetweenVisits);
    EXPECT_FALSE(object->ActiveSelf());
    stage.Frame();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(visits->countTimes, 0);

    // Tapped a little later: hidden, his offer open; the next visit still counts from the last one.
    runTo(100);
    button->Click();
    EXPECT_FALSE(object->ActiveSelf());
    ASSERT_NE(stage.GetWorld().FindObjectOfType<DialogInvester>(), nullptr);
    EXPECT_TRUE(stage.GetWorld().FindObjectOfType<DialogInvester>()->isShowing());
    runTo(InvesterButton::kFramesBetweenVisits);
    EXPECT_FALSE(object->ActiveSelf());
    stage.Frame();
    // The dialog was never answered or closed in between.
    EXPECT_TRUE(object->ActiveSelf()) << "back whether or not the offer was taken";
}

}  // namespace
}  // namespace dv::test
