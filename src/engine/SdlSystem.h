#pragma once

namespace dv {

// Starts SDL (video, events, audio if a device is there) and SDL2_image for
// the lifetime of the object. Headless runs use SDL's dummy drivers, so they
// need neither a display nor a sound card.
class SdlSystem {
public:
    explicit SdlSystem(bool headless);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool HasAudio() const { return audio_; }

private:
    bool audio_ = false;
};

}  // namespace dv
