#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Routine.h"
#include "shell/BaseController.h"

namespace dv {

class Audio;

// The game's music and sound effects, through the engine's one audio output
// (effects overlap, one music loop at a time; clips load on first use and a
// missing clip is asked for again next time), obeying the Sound and Music
// settings.
//
// Clicks: every button asks for the click sound, and a button whose action
// has its own effect should not click on top of it. So a click waits
// `timeWaitClickButton` before it sounds, and any other effect started
// meanwhile (or just before) drops it; the gate opens again the same short
// wait after the last other effect.
class AudioController : public BaseController {
public:
    static void Describe(PropertyTable<AudioController>& t);

    void PlayOneShot(std::string_view audioName);
    // Makes the clip the looping music; it sounds only while Music is on.
    void PlayLoop(std::string_view audioName);
    bool CheckClipExist(std::string_view audioName);
    // Follows the Sound and Music settings; music already sounding is not restarted.
    void OnSettingChangeCallback();

    bool IsPlaying() const { return isPlaying_; }
    // Effects actually started (clicks included), for diagnostics and tests.
    int64_t EffectsPlayed() const { return effectsPlayed_; }

protected:
    void Start() override;

private:
    Audio& Output() const;
    void Play(std::string_view audioName);
    Routine WaitAfterEffect();
    Routine PlayClickAfterWait();

    double timeWaitClickButton_ = 0.07;
    bool isPlaying_ = false;
    bool haveOtherSoundPlay_ = false;
    RoutineId waitRoutine_;
    int64_t effectsPlayed_ = 0;
};

}  // namespace dv
