// The back key in the mine as a player meets it: whatever dialog a tap opened, one press closes it,
// the newest first, and with none open it changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagedMine.h"
#include "data/SavegameJson.h"
#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"
#include "shell/TapInput.h"

namespace dv {
namespace {

using test::ShellStage;
using test::TapInput;

const std::string kDialogs = "GameController/DialogController/";

std::string Shaft(int tier) {
    return "Corridors/CorridorLevel[" + std::to_string(tier - 1) + "]";
}

// Two managed shafts above level 1 (so every button of the menu and every manager slot is out), cash
// for the upgrades and super cash for the shops.
SavegameData TwoShaftMine() {
    SavegameData save = test::ManagedMineSave();
    MineSavegame& mine = save.Mines[0];
    mine.CorridorLevel = {5, 5};
    mine.ElevatorLevel = 5;
    mine.GroundLevel = 5;
    save.Continents[ContinentType::Grass].Cash = 1e6;
    save.SuperCash = 500;
    return save;
}

class BackKeyStage : public ShellStage {
public:
    BackKeyStage()
        : ShellStage([](MemoryPreferenceStore& store) {
              store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(TwoShaftMine()));
          }) {
        BootIntoMine();
    }
    DialogController& Dialogs() { return *Game().DialogController; }
    bool Showing(DialogId id) {
        BaseDialog* dialog = Dialogs().Get(id);
        return dialog && dialog->isShowing();
    }
};

// A player who owns only the first mine meets the guide's speech, whose box takes the taps over it;
// it is read away first, line by line, as a player does, so that the taps below reach what they aim at.
void ReadAwayTheGuide(BackKeyStage& stage, TapInput& finger) {
    const std::string box = "GameController/TutorialController/TutorialDialog/DialogBox";
    for (int frame = 0; frame < 120; ++frame) stage.Frame();  // the guide speaks up after the start
    for (int tap = 0; tap < 40; ++tap) {
        GameObject* speech = stage.GetWorld().Find(box);
        if (!speech || !speech->ActiveInHierarchy()) return;
        finger.Tap(box);
        for (int frame = 0; frame < 30; ++frame) stage.Frame();  // the box fades out after the last line
    }
}

struct Case {
    const char* what;
    std::vector<std::string> taps;  // what the player taps to open the dialog, in order
    DialogId opened;
};

TEST(BackKey, ClosesEveryKindOfDialogTheMineOpens) {
    const Case cases[] = {
        {"shaft upgrade", {Shaft(1) + "/MineGroup/LevelBadge"}, DialogId::DialogUpgradeCorridor},
        {"elevator upgrade", {"Elevator/LevelBadge"}, DialogId::DialogUpgradeElevator},
        {"warehouse upgrade", {"Ground/LevelBadge"}, DialogId::DialogUpgradeGround},
        {"shaft managers", {Shaft(2) + "/MineGroup/Manager"}, DialogId::DialogManagerCorridor},
        {"mine overview", {"Canvas/TopMenu/ButtonMine"}, DialogId::DialogMineOverview},
        {"item shop", {"Canvas/TopMenu/ButtonShop"}, DialogId::DialogShop},
        {"chest shop", {"Canvas/TopMenu/ButtonSuperShop"}, DialogId::DialogChestShop},
        {"advert boost", {"Canvas/TopMenu/ButtonBoost"}, DialogId::Dialogx2AdBoost},
        {"settings", {"Canvas/TopMenu/ButtonSetting"}, DialogId::DialogSetting},
        {"friends", {"Canvas/TopMenu/ButtonFriends"}, DialogId::DialogFriend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackKeyStage stage;
        TapInput finger(stage);
        stage.Frame();
        ReadAwayTheGuide(stage, finger);
        for (const std::string& path : c.taps) finger.Tap(path);
        ASSERT_TRUE(stage.Showing(c.opened)) << "the tap opens it";
        const int before = stage.Dialogs().GetNumberActiveDialog();
        finger.Back();
        EXPECT_FALSE(stage.Showing(c.opened));
        EXPECT_EQ(stage.Dialogs().GetNumberActiveDialog(), before - 1) << "one press, one dialog";
        finger.Back();
        EXPECT_EQ(stage.Dialogs().GetNumberActiveDialog(), before - 1) << "nothing left to close";
        EXPECT_EQ(stage.ActiveScene(), "Mine");
    }
}

// A dialog opened from another closes first; the next press closes the one under it.
TEST(BackKey, ClosesADialogOpenedFromAnotherBeforeTheOneUnderIt) {
    BackKeyStage stage;
    TapInput finger(stage);
    stage.Frame();
    ReadAwayTheGuide(stage, finger);
    finger.Tap("Canvas/TopMenu/ButtonSetting");
    ASSERT_TRUE(stage.Showing(DialogId::DialogSetting));
    finger.Tap(kDialogs + "DialogSetting/Content/Rows/List/ItemCoupon/ButtonMain");
    ASSERT_TRUE(stage.Showing(DialogId::DialogCoupon));
    finger.Back();
    EXPECT_FALSE(stage.Showing(DialogId::DialogCoupon));
    EXPECT_TRUE(stage.Showing(DialogId::DialogSetting));
    finger.Back();
    EXPECT_FALSE(stage.Showing(DialogId::DialogSetting));
}

}  // namespace
}  // namespace dv
