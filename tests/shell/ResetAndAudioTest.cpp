// The wipe that boots the game afresh, and the music and sound effects.
#include <gtest/gtest.h>

#include "data/names/DataResources.h"
#include "services/AudioController.h"
#include "shell/LoadController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

TEST(DeleteDataAndReset, BootsAFreshGameThatLeavesNothingOfTheOldOneBehind) {
    ShellStage stage;
    stage.BootIntoMine();
    GameController* old = &stage.Game();
    const Handle<GameController> oldHandle(old);
    old->CreateNewMine();
    stage.Save().SuperCash = 500;
    int oldListenerCalls = 0;
    stage.Data().OnSettingChangeCallback.Add(old, [&] { ++oldListenerCalls; });

    // From a frame, as the coupon dialog does it.
    const int hook = stage.GetWorld().AddFrameHook(FramePhase::AfterUpdate, [&](double) {
        if (oldHandle && GameController::Instance() == old) old->DeleteDataAndReset();
    });
    stage.Frame();
    stage.GetWorld().RemoveFrameHook(hook);
    stage.Run(0.5);
    oldListenerCalls = 0;  // the wipe itself rewrote the settings while the old object still stood

    // Reminders of the old game are gone with it.
    EXPECT_EQ(stage.notifications.cancelAllCount, 1);
    EXPECT_FALSE(oldHandle);
    GameController* fresh = GameController::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(stage.GetWorld().FindObjectOfType<GameController>(true), fresh);
    EXPECT_EQ(stage.Save().Mines.size(), 1u);
    EXPECT_EQ(stage.Save().SuperCash, 0);
    EXPECT_EQ(fresh->MineModels.size(), 1u);
    // Consent went with the rest of the store: the panel asks again.
    EXPECT_EQ(stage.ActiveScene(), "Load");
    EXPECT_FALSE(stage.store.HasKey(PLAYER_PEF::DISPLAY));
    auto* loader = stage.GetWorld().FindObjectOfType<LoadController>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->UserData->ActiveSelf());

    // Only the new object's listeners (its audio and friends controllers) hear a settings
    // change; nothing of the old object is called.
    EXPECT_EQ(stage.Data().OnSettingChangeCallback.LiveCount(), 2u);
    stage.Data().SettingData().SetSound(false);
    EXPECT_EQ(oldListenerCalls, 0);
    EXPECT_FALSE(stage.audio.SoundEnabled());
}

// ---------------------------------------------------------------- audio

constexpr std::string_view kClick = DATA_RESOURCES::AUDIO::EFFECT_CLICK;
constexpr std::string_view kAlert = DATA_RESOURCES::AUDIO::EFFECT_ALERT;
constexpr std::string_view kLevelUp = DATA_RESOURCES::AUDIO::EFFECT_LEVELUP;

struct Request {
    double at;  // seconds after the first
    std::string_view clip;
};
// The requests must be in rising order of time, because the test only ever steps its clock
// forward.
struct SoundCase {
    const char* name;
    std::vector<Request> requests;
    int played;
    bool soundOn = true;
};

class Effects : public testing::TestWithParam<SoundCase> {};

TEST_P(Effects, PlayOnceEachWhileAClickStepsBackForAnotherEffect) {
    const SoundCase& c = GetParam();
    ShellStage stage;
    stage.Boot();
    stage.Run(0.1);
    AudioController& audio = *stage.Game().AudioController;
    stage.Data().SettingData().SetSound(c.soundOn);
    // The count is compared as a difference, so effects played while booting do not matter.
    const int64_t before = audio.EffectsPlayed();
    double now = 0;
    for (const Request& r : c.requests) {
        // A request at 0.02 s comes after two frames, at about 0.033 s. The 1e-9 keeps rounding in
        // the summed 1/60 steps from adding a thirteenth frame before a request at 0.2 s.
        for (; now + 1e-9 < r.at; now += 1.0 / 60) stage.Frame();
        audio.PlayOneShot(r.clip);
    }
    // Gives an effect that is held back for a while the time to be played and counted.
    stage.Run(0.5);
    EXPECT_EQ(audio.EffectsPlayed() - before, c.played);
}

// The case names become part of the test names, where gtest accepts no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, Effects,
                         testing::Values(SoundCase{"OneClick", {{0, kClick}}, 1},
                                         SoundCase{
                                             "ClickThenEffectAtOnce", {{0, kClick}, {0.02, kLevelUp}}, 1},
                                         SoundCase{"EffectThenClickAtOnce", {{0, kAlert}, {0.02, kClick}}, 1},
                                         SoundCase{"EffectThenClickLater", {{0, kAlert}, {0.2, kClick}}, 2},
                                         SoundCase{"EffectsOverlap", {{0, kAlert}, {0.02, kLevelUp}}, 2},
                                         SoundCase{"TwoClicksApart", {{0, kClick}, {0.2, kClick}}, 2},
                                         SoundCase{"NoClipThere", {{0, "Audios/Effect/none"}}, 0},
                                         SoundCase{"SoundOff", {{0, kAlert}, {0.2, kClick}}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Music, FollowsTheMusicSettingWhateverTheSoundSetting) {
    ShellStage stage;
    stage.Boot();
    stage.Run(0.1);
    AudioController& audio = *stage.Game().AudioController;
    SettingData& settings = stage.Data().SettingData();
    settings.SetSound(false);
    settings.SetMusic(false);

    // With music off the clip is still taken as the current one, so switching music on later
    // starts it without a second PlayLoop.
    audio.PlayLoop(DATA_RESOURCES::AUDIO::BACKGROUND_1);
    EXPECT_EQ(stage.audio.CurrentMusic(), DATA_RESOURCES::AUDIO::BACKGROUND_1);
    EXPECT_FALSE(stage.audio.MusicPlaying());
    settings.SetMusic(true);
    EXPECT_TRUE(stage.audio.MusicPlaying());
    EXPECT_TRUE(audio.IsPlaying());
    settings.SetMusic(false);
    EXPECT_FALSE(stage.audio.MusicPlaying());
    settings.SetMusic(true);
    EXPECT_TRUE(stage.audio.MusicPlaying());
    EXPECT_EQ(stage.audio.CurrentMusic(), DATA_RESOURCES::AUDIO::BACKGROUND_1);

    // A clip that is not there changes nothing, and is looked for again next time.
    EXPECT_FALSE(audio.CheckClipExist("Audios/Music/none"));
    audio.PlayLoop("Audios/Music/none");
    EXPECT_EQ(stage.audio.CurrentMusic(), DATA_RESOURCES::AUDIO::BACKGROUND_1);
    EXPECT_FALSE(audio.CheckClipExist("Audios/Music/none"));
}

}  // namespace
}  // namespace dv::test
