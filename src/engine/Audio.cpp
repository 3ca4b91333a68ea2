#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace dv {

void Audio::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}
void Audio::MusicDeleter::operator()(_Mix_Music* m) const {
    Mix_FreeMusic(m);
}

Audio::Audio() : Audio(Options{}) {}

Audio::Audio(Options options) {
    if (!options.openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("audio: no audio system ({}); playing silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Info("audio: no audio device ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(options.effectChannels);
    // The loops are mixed as loud as the effects; under a tap's click they
    // should sit back a little.
    Mix_VolumeMusic(MIX_MAX_VOLUME * 7 / 10);
    device_ = true;
}

Audio::~Audio() {
    if (!device_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    clips_.clear();  // before the mixer closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Clip* Audio::Find(std::string_view path, bool asMusic) {
    auto it = clips_.find(std::string(path));
    if (it == clips_.end()) {
        auto file = Resources::Find(path, {".wav", ".ogg"});
        if (!file) {
            if (reported_.insert(std::string(path)).second) log::Warn("audio: no clip at \"{}\"", path);
            return nullptr;
        }
        it = clips_.emplace(std::string(path), Clip{std::move(*file), {}, {}}).first;
    }
    Clip& clip = it->second;
    if (!device_) return &clip;
    // Effects are decoded whole, music is streamed; each form is loaded the
    // first time it is asked for.
    const std::string file = clip.file.string();
    if (asMusic && !clip.music) clip.music.reset(Mix_LoadMUS(file.c_str()));
    if (!asMusic && !clip.chunk) clip.chunk.reset(Mix_LoadWAV(file.c_str()));
    if (asMusic ? !clip.music : !clip.chunk) {
        if (reported_.insert(std::string(path)).second)
            log::Warn("audio: clip \"{}\" does not load: {}", path, Mix_GetError());
        if (!clip.music && !clip.chunk) clips_.erase(it);
        return nullptr;
    }
    return &clip;
}

bool Audio::HasClip(std::string_view path) {
    return Find(path, false) != nullptr;
}

bool Audio::PlayOneShot(std::string_view path) {
    if (!soundOn_ || appPaused_) return false;
    Clip* clip = Find(path, false);
    if (!clip) return false;
    // All channels busy drops this effect: a crowd of clicks needs no queue.
    if (device_) Mix_PlayChannel(-1, clip->chunk.get(), 0);
    return true;
}

bool Audio::PlayMusic(std::string_view path) {
    if (path == music_) {
        wanted_ = true;
        Apply();
        return true;
    }
    if (!Find(path, true)) return false;
    if (device_ && started_) Mix_HaltMusic();
    started_ = false;
    music_ = std::string(path);
    wanted_ = true;
    Apply();
    return true;
}

void Audio::StopMusic() {
    wanted_ = false;
    if (device_ && started_) Mix_HaltMusic();
    started_ = false;
}

void Audio::SetSoundEnabled(bool on) {
    soundOn_ = on;
    if (!on && device_) Mix_HaltChannel(-1);
}

void Audio::SetAppPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    if (device_) {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }
    Apply();
}

void Audio::SetMusicEnabled(bool on) {
    musicOn_ = on;
    Apply();
}

// Brings the mixer in line with the wanted state: switching music off
// pauses it where it is, switching it on again carries on from there.
void Audio::Apply() {
    if (!device_) return;
    if (MusicPlaying()) {
        if (!started_) {
            Mix_PlayMusic(clips_.at(music_).music.get(), -1);
            started_ = true;
        } else if (Mix_PausedMusic()) {
            Mix_ResumeMusic();
        }
    } else if (started_ && !Mix_PausedMusic()) {
        Mix_PauseMusic();
    }
}

}  // namespace dv
