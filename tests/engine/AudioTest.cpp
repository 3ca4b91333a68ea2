/*
 * Checks Audio's effects, its music, the two switches and the pause when the app goes to the
 * background. Each case asks Audio for its own account of what plays, which must hold with or
 * without a device. Only when there is a device does it also ask SDL_mixer what is really
 * sounding. The fixture points Resources at a private copy of the test sounds, so a case may add
 * files to it.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "engine/Resources.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEffect = "Audios/Effect/levelup";  // a second long: still sounding when checked
constexpr const char* kMusic = "Audios/Music/background";
constexpr const char* kOtherMusic = "Audios/Music/background2";

// Runs each case with the dummy audio device and with no device at all: the
// game must behave the same either way.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        previousRoot_ = Resources::Root();
        root_ = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Audios");
        fs::copy(fs::path(DEEPVEIN_TEST_ASSETS) / "Audios", root_ / "Audios", fs::copy_options::recursive);
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        // The root is process-wide, so it goes back before the folder is deleted; later tests
        // would otherwise look for assets in a folder that is gone.
        Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
    }
    bool WithDevice() const { return GetParam(); }
    Audio::Options Opts() const { return {WithDevice(), 16}; }

    fs::path previousRoot_, root_;
};

TEST_P(AudioTest, OpensTheDummyDeviceOrNone) {
    Audio audio(Opts());
    EXPECT_EQ(audio.HasDevice(), WithDevice());
}

TEST_P(AudioTest, MissingClipIsReportedAndTriedAgain) {
    Audio audio(Opts());
    const char* path = "Audios/Effect/notyet";
    // Standard error is captured around both calls, so the check below asks only that the path is
    // named at least once, not which call named it.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.HasClip(path));
    EXPECT_FALSE(audio.PlayOneShot(path));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Audios/Effect/notyet"), std::string::npos) << err;
    // Nothing was kept of the miss, so the clip is found once it is there.
    fs::copy_file(root_ / "Audios/Effect/click.wav", root_ / "Audios/Effect/notyet.wav");
    EXPECT_TRUE(audio.HasClip(path));
    EXPECT_TRUE(audio.PlayOneShot(path));
}

TEST_P(AudioTest, EffectsOverlap) {
    Audio audio(Opts());
    EXPECT_TRUE(audio.PlayOneShot(kEffect));
    EXPECT_TRUE(audio.PlayOneShot(kEffect));
    EXPECT_TRUE(audio.PlayOneShot("Audios/Effect/click"));
    if (WithDevice()) {
        // Channel -1 counts all channels. The bound is two, not three, so the case rests on the
        // two long effects and not on the click still sounding.
        EXPECT_GE(Mix_Playing(-1), 2);
    }
}

TEST_P(AudioTest, SoundSwitchSilencesEffectsOnly) {
    Audio audio(Opts());
    ASSERT_TRUE(audio.PlayMusic(kMusic));
    audio.SetSoundEnabled(false);
    EXPECT_FALSE(audio.PlayOneShot(kEffect));
    EXPECT_TRUE(audio.MusicPlaying());
    if (WithDevice()) {
        // The music does not show up in this count, as SDL_mixer plays it outside the effect
        // channels.
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    audio.SetSoundEnabled(true);
    EXPECT_TRUE(audio.PlayOneShot(kEffect));
}

TEST_P(AudioTest, MusicSwitchPausesAndResumesTheSameClip) {
    Audio audio(Opts());
    ASSERT_TRUE(audio.PlayMusic(kMusic));
    EXPECT_TRUE(audio.MusicPlaying());
    audio.SetMusicEnabled(false);
    EXPECT_FALSE(audio.MusicPlaying());
    // CurrentMusic tells which clip is chosen, MusicPlaying whether it may be heard; switching off
    // changes only the second.
    EXPECT_EQ(audio.CurrentMusic(), kMusic);
    if (WithDevice()) {
        EXPECT_TRUE(Mix_PausedMusic());
    }
    audio.SetMusicEnabled(true);
    EXPECT_TRUE(audio.MusicPlaying());
    if (WithDevice()) {
        // Both calls are needed: Mix_PlayingMusic stays true for paused music, so it alone would
        // not show that the music resumed.
        EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    }
}

TEST_P(AudioTest, MusicSetWhileSwitchedOffStartsWhenSwitchedOn) {
    Audio audio(Opts());
    audio.SetMusicEnabled(false);
    // The answer is true although nothing sounds: it says the clip was accepted, not that it
    // started.
    ASSERT_TRUE(audio.PlayMusic(kMusic));
    EXPECT_EQ(audio.CurrentMusic(), kMusic);
    EXPECT_FALSE(audio.MusicPlaying());
    if (WithDevice()) {
        // As paused music would still count as playing here, this shows that the clip was not
        // started at all, rather than started and then paused.
        EXPECT_FALSE(Mix_PlayingMusic());
    }
    audio.SetMusicEnabled(true);
    EXPECT_TRUE(audio.MusicPlaying());
    if (WithDevice()) {
        EXPECT_TRUE(Mix_PlayingMusic());
    }
}

TEST_P(AudioTest, OneMusicAtATime) {
    Audio audio(Opts());
    ASSERT_TRUE(audio.PlayMusic(kMusic));
    ASSERT_TRUE(audio.PlayMusic(kOtherMusic));
    EXPECT_EQ(audio.CurrentMusic(), kOtherMusic);
    // A missing clip leaves the current music alone.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.PlayMusic("Audios/Music/none"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(audio.CurrentMusic(), kOtherMusic);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    if (WithDevice()) {
        EXPECT_FALSE(Mix_PlayingMusic());
    }
    // Stopped music stays stopped through a switch off and on.
    audio.SetMusicEnabled(false);
    audio.SetMusicEnabled(true);
    EXPECT_FALSE(audio.MusicPlaying());
    // After a stop only a new PlayMusic brings music back, even for the clip that was playing
    // before.
    EXPECT_TRUE(audio.PlayMusic(kOtherMusic));
    EXPECT_TRUE(audio.MusicPlaying());
}

// The phone's app goes to the background: everything falls silent and comes
// back as it was, whatever the switches say.
TEST_P(AudioTest, BackgroundSilencesAndResumes) {
    Audio audio(Opts());
    ASSERT_TRUE(audio.PlayMusic(kMusic));
    ASSERT_TRUE(audio.PlayOneShot(kEffect));
    audio.SetAppPaused(true);
    EXPECT_FALSE(audio.MusicPlaying());
    // The sound switch is still on, so the refusal comes from the app pause alone.
    EXPECT_FALSE(audio.PlayOneShot(kEffect));
    if (WithDevice()) {
        EXPECT_TRUE(Mix_PausedMusic());
    }
    // A switch change in the background is kept for the return.
    audio.SetMusicEnabled(false);
    audio.SetAppPaused(false);
    // Music needs both the app in front and its switch on. The app is back, but the switch was
    // turned off meanwhile, so it stays silent until the next call.
    EXPECT_FALSE(audio.MusicPlaying());
    audio.SetMusicEnabled(true);
    EXPECT_TRUE(audio.MusicPlaying());
    if (WithDevice()) {
        EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    }
    // Effects return with the app, because the changes in between touched only the music switch.
    EXPECT_TRUE(audio.PlayOneShot(kEffect));
}

// Bool gives false and true, so each case runs twice, and the name suffix tells which of the two
// failed.
INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

}  // namespace
}  // namespace dv
