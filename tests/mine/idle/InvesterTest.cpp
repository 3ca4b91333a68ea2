// The investor's dialog and the super cash his advert pays.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/idle/DialogInvester.h"
#include "services/AdsManager.h"
#include "services/FakeAdsBridge.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Boots a game into the mine and replaces the advert bridge with a fake, so a test decides when an
// advert is answered.
class InvesterTest : public ::testing::Test {
protected:
    InvesterTest() {
        stage.BootIntoMine();
        auto made = std::make_unique<FakeAdsBridge>(stage.Game().AdsManager->Answers());
        // The plain pointer is taken before the move; afterwards AdsManager owns the bridge and
        // this pointer only watches it.
        bridge = made.get();
        stage.Game().AdsManager->SetBridge(std::move(made));
    }

    ShellStage stage;
    FakeAdsBridge* bridge = nullptr;
};

TEST_F(InvesterTest, ThePlainButtonPaysNothingAndTheAdvertPaysOnce) {
    stage.Data().SetSuperCash(7);
    DialogInvester* dialog = DialogInvester::Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_EQ(dialog->TextCash->Text(), "4000");
    dialog->ButtonCollect->Click();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(stage.Data().SuperCash(), 7);
    // The plain button must not even ask for an advert.
    EXPECT_TRUE(bridge->placements.empty());

    ASSERT_EQ(DialogInvester::Open(), dialog) << "the same dialog, kept hidden between offers";
    dialog->ButtonCollect2->Click();
    EXPECT_EQ(bridge->placements, std::vector<std::string>{"10004420"});
    // A whole frame passes with the advert asked for but unanswered, so a payment made on the
    // click would show here.
    stage.Frame();
    EXPECT_EQ(stage.Data().SuperCash(), 7) << "nothing before the advert is watched";
    bridge->Deliver();
    stage.Frame();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(stage.Data().SuperCash(), 4007);
    EXPECT_EQ(stage.StoredSave()->SuperCash, 4007) << "written at once";
    // The same advert answered again must not add a second 4000 to the 4007.
    bridge->Deliver();
    stage.Frame();
    EXPECT_EQ(stage.Data().SuperCash(), 4007);
}

}  // namespace
}  // namespace dv::test
