/*
 * Routes sound requests to the engine's audio output after checking the clip and the saved
 * settings. A click and any other effect share one routine slot and one flag, so an accepted
 * request replaces whatever wait is running. Music takes a separate path: the output holds the
 * loop, and the setting only switches it on or off.
 */
#include "services/AudioController.h"

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "engine/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scheduler.h"
#include "services/GameServices.h"

namespace dv {

void AudioController::Describe(PropertyTable<AudioController>& t) {
    t.Add("timeWaitClickButton", &AudioController::timeWaitClickButton_);
}

Audio& AudioController::Output() const {
    return GameServices::Current().audio;
}

void AudioController::Start() {
    DataManager::Instance().OnSettingChangeCallback.Add(this, [this] { OnSettingChangeCallback(); });
    const SettingData& settings = DataManager::Instance().SettingData();
    Output().SetSoundEnabled(settings.Sound());
    Output().SetMusicEnabled(settings.Music());
}

bool AudioController::CheckClipExist(std::string_view audioName) {
    return Output().HasClip(audioName);
}

void AudioController::PlayOneShot(std::string_view audioName) {
    if (!CheckClipExist(audioName) || !DataManager::Instance().SettingData().Sound()) return;
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    if (audioName != DATA_RESOURCES::AUDIO::EFFECT_CLICK) {
        haveOtherSoundPlay_ = true;
        Play(audioName);
        // Stopping the slot drops a click still waiting or an older gate timer. With the 0.07 s
        // default, an effect at 0.05 s silences a click asked for at 0 s and keeps the gate shut
        // until about 0.12 s.
        scheduler.Stop(waitRoutine_);
        waitRoutine_ = scheduler.Start(*this, WaitAfterEffect());
        return;
    }
    if (haveOtherSoundPlay_) return;
    // Of two clicks inside one wait, only the later sounds.
    scheduler.Stop(waitRoutine_);
    waitRoutine_ = scheduler.Start(*this, PlayClickAfterWait());
}

void AudioController::Play(std::string_view audioName) {
    if (Output().PlayOneShot(audioName)) ++effectsPlayed_;
}

Routine AudioController::WaitAfterEffect() {
    co_await WaitSeconds(timeWaitClickButton_);
    haveOtherSoundPlay_ = false;
}

Routine AudioController::PlayClickAfterWait() {
    haveOtherSoundPlay_ = false;
    co_await WaitSeconds(timeWaitClickButton_);
    // Another effect in the meantime stops this routine before it gets here.
    Play(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
}

void AudioController::PlayLoop(std::string_view audioName) {
    if (!CheckClipExist(audioName)) return;
    const bool music = DataManager::Instance().SettingData().Music();
    Output().SetMusicEnabled(music);
    Output().PlayMusic(audioName);
    isPlaying_ = music;
}

void AudioController::OnSettingChangeCallback() {
    const SettingData& settings = DataManager::Instance().SettingData();
    Output().SetSoundEnabled(settings.Sound());
    // With no loop chosen there is nothing to switch; PlayLoop reads the setting itself when one
    // starts.
    if (Output().CurrentMusic().empty()) return;
    Output().SetMusicEnabled(settings.Music());
    isPlaying_ = settings.Music();
}

DV_REGISTER_COMPONENT(AudioController);

}  // namespace dv
