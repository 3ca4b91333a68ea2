// The guidance of the first minutes on the game's own boot and mine scene: the
// guide's typing and its pace, taps on the speech, the arrow and the light it
// leads to, steps removed early or with their targets, and a second mine's
// player, who gets arrows only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/TutorialType.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "guidance/tutorial/TutorialArrowController.h"
#include "guidance/tutorial/TutorialController.h"
#include "guidance/tutorial/TutorialDialogController.h"
#include "guidance/tutorial/TutorialLines.h"
#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/ShellStage.h"
#include "shell/TapInput.h"

namespace dv {
namespace {

constexpr const char* kSpeechBox = "GameController/TutorialController/TutorialDialog/DialogBox";
constexpr const char* kBuyButton = "Corridors/CorridorLevel/InitGroup/ButtonNewShaft";
constexpr double kFrame = 1.0 / 60;

class TutorialTest : public ::testing::Test {
protected:
    // A fresh install in the mine: the first shaft is on offer and the guide starts talking.
    TutorialTest() {
        stage.BootIntoMine();
        WaitForSpeech();
    }

    TutorialController& Tutorial() { return *TutorialController::Current(); }
    TutorialDialogController& Speech() { return *Tutorial().Dialog(); }
    const RichTextLabel& Label() { return *Speech().Content(); }
    int Shown() {
        const int max = Label().MaxVisibleCharacters();
        return max < 0 ? static_cast<int>(Label().VisibleCharacterCount()) : max;
    }
    bool Whole() { return Shown() == static_cast<int>(Label().VisibleCharacterCount()); }
    void WaitForSpeech() {
        for (int i = 0; i < 600 && !Speech().Showing(); ++i) stage.Frame();
        ASSERT_TRUE(Speech().Showing());
        speechStart = stage.clock.Time();
    }
    // The guide's two greeting lines again from the start, on a quiet screen; answers whether they
    // were done at once.
    bool Restart() {
        Tutorial().RemoveAllTutorial();
        stage.Run(0.5);
        completed = false;
        Speech().Show(TutorialLines(TutorialType::NewShaft), [this] { completed = true; });
        speechStart = stage.clock.Time();
        return completed;
    }
    // Runs frames until the speech shows line `line` whole; answers the time it took.
    double RunUntilWhole(int line) {
        const double from = stage.clock.Time();
        for (int i = 0; i < 1200 && !(Speech().CurrentLine() == line && Whole()); ++i) stage.Frame();
        return stage.clock.Time() - from;
    }

    test::ShellStage stage;
    test::TapInput finger{stage};
    double speechStart = 0;
    bool completed = false;
};

TEST_F(TutorialTest, AFreshInstallIsGreetedAtTheFirstShaftsBuyButton) {
    ASSERT_EQ(Tutorial().Speaking(), TutorialType::NewShaft);
    EXPECT_EQ(Speech().LineCount(), 2);
    EXPECT_EQ(Tutorial().Arrow(TutorialType::NewShaft), nullptr);  // the arrow waits for the guide
}

// One character every 0.01 s, counted in code points: the Chinese line shows by characters, not bytes.
TEST_F(TutorialTest, EachLineTypesOneCharacterEveryHundredthOfASecond) {
    const bool done = Restart();
    // The box fades in for 0.2 s before the typing starts.
    stage.Run(TutorialDialogController::kFadeSeconds - kFrame);
    EXPECT_EQ(Shown(), 0);
    stage.Run(2 * kFrame);
    ASSERT_TRUE(Speech().InAnimation());
    const int characters = static_cast<int>(Label().VisibleCharacterCount());
    ASSERT_GT(characters, 10);
    EXPECT_LT(static_cast<size_t>(characters), Label().Text().size());  // UTF-8: fewer characters than bytes
    const double from = stage.clock.Time();
    const int shownFrom = Shown();
    stage.Run(0.05);
    EXPECT_NEAR(Shown() - shownFrom, (stage.clock.Time() - from) / TutorialDialogController::kCharacterSeconds,
                1.01);
    RunUntilWhole(0);
    EXPECT_NEAR(stage.clock.Time() - speechStart,
                TutorialDialogController::kFadeSeconds + characters * TutorialDialogController::kCharacterSeconds,
                2 * kFrame);
    EXPECT_FALSE(Speech().InAnimation());
    EXPECT_FALSE(done);
}

TEST_F(TutorialTest, LeftAloneEachLineMovesOnSevenSecondsAfterItIsWholeAndTheArrowFollows) {
    RunUntilWhole(0);
    stage.Run(TutorialDialogController::kAutoAdvanceSeconds - 0.1);
    EXPECT_EQ(Speech().CurrentLine(), 0);
    stage.Run(0.2);
    EXPECT_EQ(Speech().CurrentLine(), 1);
    RunUntilWhole(1);
    stage.Run(TutorialDialogController::kAutoAdvanceSeconds - 0.1);
    EXPECT_EQ(Tutorial().Speaking(), TutorialType::NewShaft);
    stage.Run(0.2);
    EXPECT_FALSE(Tutorial().Speaking());
    const TutorialArrowController* arrow = Tutorial().Arrow(TutorialType::NewShaft);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Target(), stage.GetWorld().Find(kBuyButton));
    ASSERT_NE(Tutorial().Spotlight(), nullptr);
    EXPECT_EQ(Tutorial().Spotlight()->Parent(), arrow->Target());
    EXPECT_FALSE(Tutorial().IsFinished(TutorialType::NewShaft));
    // The arrow bobs above its target, never onto it.
    const float targetY = arrow->Target()->GetTransform().Position().y;
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 90; ++i) {
        stage.Frame();
        const float y = Tutorial().Arrow(TutorialType::NewShaft)->GetTransform().Position().y - targetY;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest - lowest, TutorialArrowController::kRise, 0.02f);
    EXPECT_GT(lowest, 0.5f);
}

TEST_F(TutorialTest, ATapShowsTheLineWholeTheNextMovesOnAndTheLastEndsTheSpeech) {
    Restart();
    stage.Run(TutorialDialogController::kFadeSeconds + 0.05);
    ASSERT_TRUE(Speech().InAnimation());
    finger.Tap(kSpeechBox);
    EXPECT_TRUE(Whole());
    EXPECT_FALSE(Speech().InAnimation());
    // A line cut short waits for the next tap: no automatic move follows.
    stage.Run(TutorialDialogController::kAutoAdvanceSeconds + 1);
    EXPECT_EQ(Speech().CurrentLine(), 0);
    finger.Tap(kSpeechBox);
    EXPECT_EQ(Speech().CurrentLine(), 1);
    RunUntilWhole(1);
    EXPECT_FALSE(completed);
    finger.Tap(kSpeechBox);
    EXPECT_TRUE(completed);
}

// The guide's dimmed screen lets taps through: the player who buys the shaft while the guide
// still talks about it is not made to listen on, and the step is not counted as shown.
TEST_F(TutorialTest, DoingTheStepWhileTheGuideSpeaksEndsTheSpeechWithoutFinishingIt) {
    finger.Tap(kBuyButton);
    EXPECT_EQ(stage.Save().Mines[0].CorridorLevel.at(0), 1);
    stage.Run(0.5);
    EXPECT_EQ(Tutorial().Arrow(TutorialType::NewShaft), nullptr);
    EXPECT_FALSE(Tutorial().IsFinished(TutorialType::NewShaft));
    // The bought shaft's digger is next, and the guide speaks for it.
    WaitForSpeech();
    EXPECT_EQ(Tutorial().Speaking(), TutorialType::WorkerCorridor);
}

TEST_F(TutorialTest, PressingWhatTheArrowShowsFinishesTheStepForTheRun) {
    RunUntilWhole(0);
    finger.Tap(kSpeechBox);
    RunUntilWhole(1);
    finger.Tap(kSpeechBox);
    ASSERT_NE(Tutorial().Arrow(TutorialType::NewShaft), nullptr);
    finger.Tap(kBuyButton);
    stage.Frame();
    EXPECT_EQ(Tutorial().Arrow(TutorialType::NewShaft), nullptr);
    EXPECT_TRUE(Tutorial().IsFinished(TutorialType::NewShaft));
    // Asked again, a finished step does nothing.
    Tutorial().CreateTutorial(TutorialType::NewShaft, *stage.GetWorld().Find("Corridors"), {});
    EXPECT_EQ(Tutorial().Arrow(TutorialType::NewShaft), nullptr);
}

TEST_F(TutorialTest, AnArrowWhoseTargetGoesGoesWithItAndTheStepMayComeAgain) {
    GameObject* target = stage.GetWorld().CreateObject("Target");
    Tutorial().CreateTutorial(TutorialType::ButtonShop, *target, {true, 1});
    ASSERT_NE(Tutorial().Arrow(TutorialType::ButtonShop), nullptr);
    stage.GetWorld().Destroy(target);
    stage.Frame();
    EXPECT_EQ(Tutorial().Arrow(TutorialType::ButtonShop), nullptr);
    Tutorial().RemoveTutorial(TutorialType::ButtonShop);
    EXPECT_FALSE(Tutorial().IsFinished(TutorialType::ButtonShop));
    GameObject* again = stage.GetWorld().CreateObject("Target");
    Tutorial().CreateTutorial(TutorialType::ButtonShop, *again, {true, 1});
    EXPECT_NE(Tutorial().Arrow(TutorialType::ButtonShop), nullptr);
}

TEST_F(TutorialTest, OpeningTheWorldMapTakesEveryArrowAndTheSpeechAwayButFinishesNothing) {
    GameObject* target = stage.GetWorld().CreateObject("Target");
    Tutorial().CreateTutorial(TutorialType::ButtonBoost, *target, {true, 1});
    Tutorial().RemoveAllTutorial();
    stage.Run(0.5);
    EXPECT_EQ(Tutorial().Arrow(TutorialType::ButtonBoost), nullptr);
    EXPECT_FALSE(Tutorial().Speaking());
    EXPECT_FALSE(Speech().Showing());
    EXPECT_FALSE(Tutorial().IsFinished(TutorialType::ButtonBoost));
    EXPECT_FALSE(Tutorial().IsFinished(TutorialType::NewShaft));
}

TEST_F(TutorialTest, ADialogOpeningCutsTheSpeechShortAndTheStepOnlyPoints) {
    BaseDialog* dialog = stage.Game().DialogController->Get(DialogId::DialogSetting);
    ASSERT_NE(dialog, nullptr);
    dialog->OnShow();
    stage.Run(0.5);
    EXPECT_FALSE(Speech().Showing());
    EXPECT_NE(Tutorial().Arrow(TutorialType::NewShaft), nullptr);
    EXPECT_EQ(Tutorial().Spotlight(), nullptr);
}

TEST_F(TutorialTest, APlayerWithASecondMineGetsTheArrowWithoutSpeechOrLight) {
    Tutorial().RemoveAllTutorial();
    stage.Run(0.5);
    stage.Save().CurrentMineUnlocked = 1;
    GameObject* badge = stage.GetWorld().CreateObject("Badge");
    Tutorial().CreateTutorial(TutorialType::ButtonLevelUp, *badge, {false, 1.2f, true, 0.3f, {}});
    EXPECT_NE(Tutorial().Arrow(TutorialType::ButtonLevelUp), nullptr);
    EXPECT_FALSE(Tutorial().Speaking());
    EXPECT_EQ(Tutorial().Spotlight(), nullptr);
    // The words-only step says nothing to such a player.
    Tutorial().CreateTutorial(TutorialType::ClickWorkerAgain);
    EXPECT_FALSE(Tutorial().Speaking());
}

// Headless runs jump over frames nobody sees; the typing and the guide's pace come out of the
// time passed, so a run that jumps reads the same as one stepped frame by frame.
TEST(TutorialPace, JumpedAndEveryFrameRunsShowTheSameSpeech) {
    struct Seen {
        int line;
        int shown;
        bool speaking;
        bool operator==(const Seen&) const = default;
    };
    const auto watch = [](bool jumps) {
        test::ShellStage stage;
        stage.BootIntoMine();
        std::vector<Seen> seen;
        for (double step : {0.15, 0.1, 0.07, 0.3, 3.0, 5.0, 0.5, 4.0, 9.0}) {
            if (jumps)
                stage.RunUnwatched(step);
            else
                stage.Run(step);
            const TutorialController& tutorial = *TutorialController::Current();
            const TutorialDialogController& speech = *tutorial.Dialog();
            seen.push_back({speech.CurrentLine(), speech.Content()->MaxVisibleCharacters(),
                            tutorial.Speaking().has_value()});
        }
        return seen;
    };
    const std::vector<Seen> everyFrame = watch(false);
    EXPECT_TRUE(everyFrame == watch(true));
    EXPECT_FALSE(everyFrame.back().speaking);  // both got to the end of the speech
}

}  // namespace
}  // namespace dv
