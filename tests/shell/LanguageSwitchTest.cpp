// Switching the language while the mine and its dialogs are open: every label
// shown changes at once, and switching back gives the very same texts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "data/names/DataText.h"
#include "engine/Languages.h"
#include "engine/RichTextLabel.h"
#include "engine/Utf8.h"
#include "mine/boosts/Dialogx2AdBoost.h"
#include "mine/idle/DialogIdleCash.h"
#include "mine/idle/DialogInvester.h"
#include "mine/managers/DialogManager.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"
#include "shell/LanguageSetting.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

// Opens a booted mine with several dialogs on it, switches the language and compares what the
// labels read. The fixture's constructor does the opening, Shown() takes a snapshot of the label
// texts keyed by path, and HasHan() finds leftover Chinese by looking for a code point from U+4E00
// to U+9FFF. The current language is held by Languages and not by the stage, so the destructor
// puts the source language back for whichever test runs next.
bool HasHan(std::string_view text) {
    for (char32_t cp : utf8::Decode(text))
        if (cp >= 0x4E00 && cp <= 0x9FFF) return true;
    return false;
}

class LanguageSwitch : public ::testing::Test {
protected:
    // Each dialog from Get is opened only if it is there, so a missing one means fewer labels, not
    // a crash here.
    LanguageSwitch() {
        stage.BootIntoMine();
        DialogController& dialogs = *stage.Game().DialogController;
        DialogInvester::Open();
        if (auto* shortfall = dialogs.Get<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash))
            shortfall->OnShow();
        if (auto* managers = dialogs.Get<DialogManager>(DialogId::DialogManagerCorridor)) managers->Show(1);
        GameObject* shaft = stage.GetWorld().Find("Corridors/CorridorLevel");
        auto* upgrade = dialogs.Get<DialogUpgrade>(DialogId::DialogUpgradeCorridor);
        if (shaft && upgrade) upgrade->Show(*shaft->GetComponent<CorridorLevelController>());
        if (auto* boost = dialogs.Get<Dialogx2AdBoost>(DialogId::Dialogx2AdBoost)) boost->OnShow();
        if (auto* idle = dialogs.Get<DialogIdleCash>(DialogId::DialogIdleCash)) idle->OnShow(7265, 5000, 0);
        // Gives the opened dialogs half a second of stage time before a test takes its first
        // snapshot.
        stage.Run(0.5);
    }
    ~LanguageSwitch() override { Languages::Use(DATA_TEXT::SOURCE_LANGUAGE); }

    // Every label on an active object, by its path and its place on the object.
    std::map<std::string, std::string> Shown() {
        std::map<std::string, std::string> shown;
        for (Scene* scene : stage.GetWorld().Scenes())
            for (GameObject* root : scene->GetRootGameObjects())
                for (RichTextLabel* label : root->GetComponentsInChildren<RichTextLabel>()) {
                    // Labels with equal paths would overwrite each other in the map. The second
                    // gets "+" on its path and the third "++", so keys match between snapshots as
                    // long as the walk order stays the same.
                    std::string path = label->GetGameObject().Path();
                    while (shown.contains(path)) path += "+";
                    shown[path] = label->Text();
                }
        return shown;
    }

    ShellStage stage;
};

TEST_F(LanguageSwitch, RewritesEveryOpenLabelAtOnceAndBackAgain) {
    const auto chinese = Shown();
    size_t han = 0;
    // HasHan adds 0 or 1, making this a count of labels. Without the minimum below, the English
    // check could pass on an empty screen.
    for (const auto& [path, text] : chinese) han += HasHan(text);
    ASSERT_GT(han, 10u) << "the mine and six dialogs show Chinese";

    ASSERT_TRUE(SwitchLanguage(stage.GetWorld(), "en"));
    for (const auto& [path, text] : Shown()) EXPECT_FALSE(HasHan(text)) << path << ": " << text;

    ASSERT_TRUE(SwitchLanguage(stage.GetWorld(), "zh-Hans"));
    // Comparing whole maps also fails if a label has appeared or vanished, not just if a text
    // differs.
    EXPECT_EQ(Shown(), chinese);
}

TEST_F(LanguageSwitch, IsSavedWithTheSettingsAndRefusesALanguageWithoutATable) {
    ASSERT_TRUE(SwitchLanguage(stage.GetWorld(), "en"));
    EXPECT_EQ(ReadSettingJson(stage.store.GetString(PLAYER_PEF::SETTING_DATA)).Language(), "en");
    // A refused switch returns false and leaves both the current language and the setting at "en".
    EXPECT_FALSE(SwitchLanguage(stage.GetWorld(), "fr"));
    EXPECT_EQ(Languages::Current(), "en");
    EXPECT_EQ(stage.Data().SettingData().Language(), "en");
}

}  // namespace
}  // namespace dv::test
