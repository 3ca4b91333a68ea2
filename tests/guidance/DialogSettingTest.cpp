// The settings dialog: switches written at once, the reminders cancelled, the
// text panels, the two pages, the page reward paid once and the language row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Languages.h"
#include "engine/RichTextLabel.h"
#include "engine/TextScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guidance/DialogSetting.h"
#include "guidance/DialogSettingItem.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"

namespace dv {
namespace {

// Presses rows of the settings dialog and compares what the row shows with what the store holds.
// The constructor sets the page addresses and the link recorder, boots the stage and shows the
// dialog, so each test begins with a press or a look at a row. Stored parses the store's text
// afresh on each call, so a setting changed only in memory does not pass.
class DialogSettingTest : public ::testing::Test {
protected:
    DialogSettingTest() {
        stage.services.config.makerPageUrl = "https://maker.example/";
        stage.services.config.helpPageUrl = "https://maker.example/help";
        // Records each address in order instead of opening it, so the tests can compare the whole
        // list.
        stage.services.openUrl = [this](const std::string& url) { opened.push_back(url); };
        stage.Boot();
        stage.Frame();
        dialog = stage.Game().DialogController->Get<DialogSetting>(DialogId::DialogSetting);
        dialog->OnShow();
        stage.Frame();
    }
    SettingData Stored() const { return ReadSettingJson(stage.store.GetString(PLAYER_PEF::SETTING_DATA)); }
    static void Press(const Handle<DialogSettingItem>& item) { item->ButtonMain->Click(); }

    test::ShellStage stage;
    std::vector<std::string> opened;
    DialogSetting* dialog = nullptr;
};

TEST_F(DialogSettingTest, EachSwitchIsWrittenAtOnceAndShowsItsState) {
    // Pointers to members let one loop serve all four rows: `item` picks the row in the dialog,
    // and `value` reads the same switch from the live settings and from the stored ones.
    struct Case {
        const char* name;
        Handle<DialogSettingItem> DialogSetting::*item;
        bool (SettingData::*value)() const;
    };
    const Case cases[] = {
        {"sound", &DialogSetting::ItemSound, &SettingData::Sound},
        {"music", &DialogSetting::ItemMusic, &SettingData::Music},
        {"notification", &DialogSetting::ItemNotification, &SettingData::Notification},
        {"sharing progress", &DialogSetting::ItemShare, &SettingData::SharePlayerInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<DialogSettingItem>& item = dialog->*c.item;
        const bool initial = (stage.Data().SettingData().*c.value)();
        // The starting value is read, not assumed. A switch that starts on is expected off after
        // the first press and on after the second, which leaves it as it was.
        for (bool expected : {!initial, initial}) {
            Press(item);
            EXPECT_EQ((Stored().*c.value)(), expected);
            EXPECT_EQ(item->ButtonText->Text(),
                      Text(expected ? DATA_TEXT::SETTINGS::ON : DATA_TEXT::SETTINGS::OFF));
            EXPECT_EQ(item->ButtonImage->Sprite(), expected ? "Images/UI/Settings/popup_settings_bar"
                                                            : "Images/UI/Settings/popup_settings_bar_off");
        }
    }
}

TEST_F(DialogSettingTest, TurningRemindersOffCancelsThemAllAndOnAgainSchedulesNothing) {
    Press(dialog->ItemNotification);
    // A count of 1 after the first press also shows that the reminders start switched on.
    EXPECT_EQ(stage.notifications.cancelAllCount, 1);
    // Counted after switching off, so the comparison below covers the second press alone.
    const size_t sent = stage.notifications.sent.size();
    Press(dialog->ItemNotification);
    EXPECT_EQ(stage.notifications.cancelAllCount, 1);
    EXPECT_EQ(stage.notifications.sent.size(), sent);
}

TEST_F(DialogSettingTest, TheRowsOpenTheirPanelsAndPages) {
    // The member names mislead here: ItemLanguage opens the UserPrivacy panel and ItemStat the
    // UserAgreement one. The language itself is changed by ItemLanguageChoice.
    Press(dialog->ItemLanguage);
    EXPECT_TRUE(dialog->UserPrivacy->ActiveSelf());
    dialog->UserPrivacyButton->Click();
    EXPECT_FALSE(dialog->UserPrivacy->ActiveSelf());
    Press(dialog->ItemStat);
    EXPECT_TRUE(dialog->UserAgreement->ActiveSelf());
    dialog->UserAgreementButton->Click();
    EXPECT_FALSE(dialog->UserAgreement->ActiveSelf());
    Press(dialog->ItemHelp);
    // Comparing the whole list also shows that the two panel rows opened no page.
    EXPECT_EQ(opened, std::vector<std::string>{"https://maker.example/help"});
}

TEST_F(DialogSettingTest, ThePageVisitPaysItsRewardOnceAndSavesAtOnce) {
    const double before = stage.Save().SuperCash;
    Press(dialog->ItemPage);
    Press(dialog->ItemPage);
    // Both presses open the page, though only one is paid. The extra parentheses keep the macro
    // from splitting the braced list at its comma.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://maker.example/", "https://maker.example/"}));
    EXPECT_EQ(stage.Save().SuperCash, before + DialogSetting::kPageReward);
    ASSERT_TRUE(stage.StoredSave());
    EXPECT_EQ(stage.StoredSave()->SuperCash, before + DialogSetting::kPageReward);
    EXPECT_TRUE(Stored().HasLikeFanpage());
    EXPECT_EQ(dialog->ItemPage->ButtonText->Text(), Text(DATA_TEXT::STRING_OPEN));
}

TEST_F(DialogSettingTest, TheLanguageRowSwitchesToTheNextTableAndSavesTheChoice) {
    const std::string start = Languages::Current();
    Press(dialog->ItemLanguageChoice);
    const std::string next = Languages::Current();
    EXPECT_NE(next, start);
    EXPECT_EQ(Stored().Language(), next);
    EXPECT_EQ(dialog->ItemLanguageChoice->ButtonText->Text(), Text(DATA_TEXT::SETTINGS::LANGUAGE_NAME));
    // Two presses come back to the start, so this holds for exactly two tables; a third would need
    // another press here.
    Press(dialog->ItemLanguageChoice);
    EXPECT_EQ(Languages::Current(), start);
}

TEST_F(DialogSettingTest, TheNotationRowCyclesTheThreeWaysShowsEachAndSavesIt) {
    struct Step {
        NumberFormatter::Notation notation;
        const char* shown;
    };
    // The row shows one sample amount in each notation: 12.3B, 1.23e10 and 12.3e9 are the same
    // number, with the engineering exponent kept to a multiple of three.
    EXPECT_EQ(dialog->ItemNotation->ButtonText->Text(), "12.3B");
    for (const Step& step : {Step{NumberFormatter::Notation::Scientific, "1.23e10"},
                             Step{NumberFormatter::Notation::Engineering, "12.3e9"},
                             Step{NumberFormatter::Notation::Suffixes, "12.3B"}}) {
        SCOPED_TRACE(step.shown);
        Press(dialog->ItemNotation);
        // EXPECT, not ASSERT: a failed ASSERT would return from the test before the notation is
        // put back at the end.
        EXPECT_EQ(NumberFormatter::CurrentNotation(), step.notation);
        EXPECT_EQ(Stored().Notation(), step.notation);
        EXPECT_EQ(dialog->ItemNotation->ButtonText->Text(), step.shown);
    }
    // Process-wide: the next test starts with the suffixes whatever happened here.
    NumberFormatter::UseNotation(NumberFormatter::Notation::Suffixes);
}

TEST_F(DialogSettingTest, TheTextSizeRowCyclesTheThreeSizesAppliesAndSavesEach) {
    EXPECT_EQ(dialog->ItemTextSize->ButtonText->Text(), "100%");
    // The row starts at 100, so three presses give 115, 130 and 100 again. Ending on 100 also
    // brings TextScale back to 1.
    for (int size : {115, 130, 100}) {
        SCOPED_TRACE(size);
        Press(dialog->ItemTextSize);
        EXPECT_EQ(Stored().TextSize(), size);
        // The stored size is a whole percentage and the scale a factor: 115 becomes 1.15.
        EXPECT_FLOAT_EQ(TextScale(), static_cast<float>(size) / 100.f);
        EXPECT_EQ(dialog->ItemTextSize->ButtonText->Text(), std::to_string(size) + "%");
    }
}

}  // namespace
}  // namespace dv
