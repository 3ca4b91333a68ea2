// The message bar and the loading overlay of the central game object.
#include <gtest/gtest.h>

#include <optional>

#include "data/SavegameJson.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "shell/LoadingController.h"
#include "shell/ShellStage.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

// The bar opens by stretching vertically, so this scale is the progress of the opening: 0 is
// closed and 1 is fully open.
float BarScaleY(ToastController& toast) {
    return toast.GetGameObject().GetTransform().LocalScale().y;
}

// The first message is 2 seconds old when the second replaces it. The second is then checked at
// 2.9 and 3.1 seconds of its own age, on either side of the three-second limit, which shows that
// the timer starts afresh.
TEST(Toast, OpensShowsThreeSecondsAndANewOneReplacesIt) {
    ShellStage stage;
    stage.Boot();
    stage.Frame();
    ToastController& toast = *stage.Game().ToastController;
    EXPECT_FALSE(toast.Showing());

    toast.StartToast("first");
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), "first");
    stage.Run(0.25);
    // Half open after a quarter of a second means an opening of about half a second. The tolerance
    // leaves room for time advancing in whole frames.
    EXPECT_NEAR(BarScaleY(toast), 0.5f, 0.05f);
    stage.Run(1.75);
    EXPECT_FLOAT_EQ(BarScaleY(toast), 1.f);

    toast.StartToast("second");
    EXPECT_EQ(toast.Text(), "second");
    // The replacement restarts the opening as well, so the bar drops from full height to zero at
    // once.
    EXPECT_FLOAT_EQ(BarScaleY(toast), 0.f);
    stage.Run(2.9);  // the first would have ended a second ago
    EXPECT_TRUE(toast.Showing());
    stage.Run(0.2);
    EXPECT_FALSE(toast.Showing());
}

// What the store holds before the game starts, and the notice expected for it. The preparation is
// a plain function pointer, so the lambdas in the table must not capture anything.
struct NoticeCase {
    const char* name;
    void (*prepare)(PreferenceStore&);
    std::optional<TextKey> notice;  // none: no notice
};

// A save with one mine in it, which the loader accepts without a notice, as the SoundSave case
// checks. It also serves as the good backup in other cases.
std::string GoodSave() {
    SavegameData save;
    save.Mines.emplace_back();
    return WriteSavegameJson(save);
}

class DamagedDocuments : public testing::TestWithParam<NoticeCase> {};

// The stage runs the preparation on its store before Boot, so loading meets the damaged document
// just as a real start would. Without an expected notice the bar must stay closed, and its text is
// not looked at.
TEST_P(DamagedDocuments, AreToldToThePlayerOnStart) {
    ShellStage stage(GetParam().prepare);
    stage.Boot();
    stage.Frame();
    ToastController& toast = *stage.Game().ToastController;
    if (!GetParam().notice) {
        EXPECT_FALSE(toast.Showing());
    } else {
        EXPECT_TRUE(toast.Showing());
        EXPECT_EQ(toast.Text(), Text(*GetParam().notice));
    }
}

// The last argument turns each case name into part of the test name, so gtest needs the names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stored, DamagedDocuments,
    testing::Values(
        NoticeCase{"Nothing", [](PreferenceStore&) {}, std::nullopt},
        NoticeCase{"SoundSave",
                   [](PreferenceStore& s) { s.SetString(PLAYER_PEF::SAVE_GAME_DATA, GoodSave()); }, std::nullopt},
        NoticeCase{"UnreadableSave",
                   [](PreferenceStore& s) { s.SetString(PLAYER_PEF::SAVE_GAME_DATA, "{\"Cash\": "); },
                   DATA_TEXT::SAVE_NOTICE::LOST},
        NoticeCase{"UnreadableSaveWithAGoodBackup",
                   [](PreferenceStore& s) {
                       // Writing the same key twice is what creates the backup: the good save is
                       // pushed aside by the broken one. With the broken write alone, as in the
                       // case above, the notice is LOST.
                       s.SetString(PLAYER_PEF::SAVE_GAME_DATA, GoodSave());
                       s.SetString(PLAYER_PEF::SAVE_GAME_DATA, "{\"Cash\": ");
                   },
                   DATA_TEXT::SAVE_NOTICE::RESTORED},
        // A document lacking what every save holds is damage, never a quiet new game.
        NoticeCase{"EmptyDocument", [](PreferenceStore& s) { s.SetString(PLAYER_PEF::SAVE_GAME_DATA, "{}"); },
                   DATA_TEXT::SAVE_NOTICE::REPAIRED},
        NoticeCase{"EmptyDocumentWithAGoodBackup",
                   [](PreferenceStore& s) {
                       // Again the first write becomes the backup, and a good backup wins over
                       // repairing the empty document, hence RESTORED and not REPAIRED.
                       s.SetString(PLAYER_PEF::SAVE_GAME_DATA, GoodSave());
                       s.SetString(PLAYER_PEF::SAVE_GAME_DATA, "{}");
                   },
                   DATA_TEXT::SAVE_NOTICE::RESTORED},
        NoticeCase{"SavedByAClockTenYearsAhead",
                   [](PreferenceStore& s) {
                       SavegameData save;
                       save.Mines.emplace_back();
                       // 3652 days are ten years with two leap days, counted from the stage's own
                       // start so that the case does not depend on the real clock.
                       save.Mines[0].MineLastTimeVisit = kStageStart + 3652 * kTicksPerDay;
                       s.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
                   },
                   DATA_TEXT::SAVE_NOTICE::CLOCK_RESET},
        NoticeCase{"UnreadableSettings",
                   [](PreferenceStore& s) { s.SetString(PLAYER_PEF::SETTING_DATA, "[1, 2"); },
                   DATA_TEXT::SAVE_NOTICE::SETTINGS}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder that cannot be written fails the very first save, before the
// game object exists: the player hears of it after the damage notice, and
// once only, however many autosaves fail after it.
TEST(Toast, SavingThatFailsIsToldOnceAfterAnyOtherNotice) {
    // The damaged document is stored before the failures are switched on, otherwise it would not
    // get into the store. The count is far above the number of writes in this test, so writing
    // fails until it is set back to zero.
    ShellStage stage([](MemoryPreferenceStore& s) {
        s.SetString(PLAYER_PEF::SAVE_GAME_DATA, "{}");
        s.FailNextWrites(1'000'000);
    });
    stage.BootIntoMine();
    ToastController& toast = *stage.Game().ToastController;
    EXPECT_EQ(toast.Text(), Text(DATA_TEXT::SAVE_NOTICE::REPAIRED));
    // Longer than the three seconds of one message, so the first notice has ended and the queued
    // one has taken its place. The same wait again ends that one.
    stage.Run(3.5);
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), Text(DATA_TEXT::SAVE_NOTICE::WRITE_FAILED));
    stage.Run(3.5);
    EXPECT_FALSE(toast.Showing());

    stage.Run(GameController::kAutosaveSeconds * 2);  // two autosaves fail too
    EXPECT_TRUE(stage.Data().SaveFailing());
    EXPECT_FALSE(toast.Showing());

    // Once writes succeed again, the next autosave has to clear the failing state. The changed
    // amount proves that the current game was written and not an older copy.
    stage.store.FailNextWrites(0);
    stage.Save().SuperCash = 321;
    stage.Run(GameController::kAutosaveSeconds);
    EXPECT_FALSE(stage.Data().SaveFailing());
    EXPECT_EQ(stage.StoredSave()->SuperCash, 321);
}

TEST(LoadingOverlay, SpinsAndCyclesItsDotsEveryHalfSecond) {
    ShellStage stage;
    stage.Boot();
    stage.Frame();
    GameController& game = stage.Game();
    LoadingController& loading = *game.LoadingController;
    EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
    game.StartLoading();
    ASSERT_TRUE(loading.GetGameObject().ActiveSelf());

    std::vector<std::string> seen;
    const float turnBefore = loading.LoadingImage->GetTransform().LocalRotation();
    // 120 frames are about two seconds, enough for four changes at one each half second.
    for (int frame = 0; frame < 120; ++frame) {
        stage.Frame();
        const std::string& text = loading.LoadingText->Text();
        // Keeps a text only when it differs from the last one, so the list holds the order of the
        // changes and not one entry per frame.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    // Frames since start-up: the boot frame and this test's 120 make about two seconds.
    ASSERT_GE(seen.size(), 4u);
    // The dots are what the text has beyond the plain loading text. They must run 1, 2, 3 and back
    // to 1: after 3 dots, 3 % 3 + 1 gives 1.
    for (size_t i = 1; i < seen.size(); ++i) {
        const size_t dots = seen[i].size() - std::string(Text(DATA_TEXT::LOADING)).size();
        const size_t before = seen[i - 1].size() - std::string(Text(DATA_TEXT::LOADING)).size();
        EXPECT_EQ(dots, before % 3 + 1) << seen[i - 1] << " then " << seen[i];
    }
    // The image turns by -5 degrees a frame, -600 in total. Both sides are compared as angles
    // within one circle, and the added 3600 keeps fmod's argument positive: -600 + 3600 = 3000,
    // which leaves 120.
    const float turned = loading.LoadingImage->GetTransform().LocalRotation() - turnBefore;
    EXPECT_NEAR(std::fmod(turned + 3600.f, 360.f), std::fmod(-5.f * 120 + 3600.f, 360.f), 0.01f);

    game.StopLoading();
    EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace dv::test
