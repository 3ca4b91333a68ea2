#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

struct Mix_Chunk;
struct _Mix_Music;

namespace dv {

// Music and sound effects by resource path ("Audios/Music/background",
// "Audios/Effect/click"), found through Resources as .wav or .ogg.
//
// One music clip at a time, looping; any number of effects overlapping.
// A machine without an audio device (headless runs, CI, SDL_AUDIODRIVER=dummy
// on a box with no sound) is not an error: every call is accepted and the
// bookkeeping (which clip is set, whether music would be sounding) stays
// exact, so the game behaves the same with or without speakers.
class Audio {
public:
    struct Options {
        bool openDevice = true;  // false: never touch SDL audio (tests of the bookkeeping)
        int effectChannels = 16;
    };

    Audio();
    explicit Audio(Options options);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool HasDevice() const { return device_; }

    // True when the clip is loaded or loads now (and is then kept). A path
    // with no clip answers false, is reported once, and is tried again on
    // the next call, since nothing of it is kept.
    bool HasClip(std::string_view path);

    // Plays the effect once over whatever is sounding. False when sound is
    // switched off or there is no such clip.
    bool PlayOneShot(std::string_view path);

    // Makes the clip the looping music. It sounds while music is switched on;
    // asking for the clip that is already set does not restart it. False
    // when there is no such clip (the current music then stays).
    bool PlayMusic(std::string_view path);
    void StopMusic();
    const std::string& CurrentMusic() const { return music_; }
    // Whether music is sounding now: a clip set, wanted, music switched on
    // and the app in the foreground.
    bool MusicPlaying() const { return !music_.empty() && wanted_ && musicOn_ && !appPaused_; }

    // While the app is in the background nothing sounds; coming back carries
    // on where it was. Independent of the switches.
    void SetAppPaused(bool paused);
    bool AppPaused() const { return appPaused_; }

    void SetSoundEnabled(bool on);
    void SetMusicEnabled(bool on);
    bool SoundEnabled() const { return soundOn_; }
    bool MusicEnabled() const { return musicOn_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* m) const;
    };
    struct Clip {
        std::filesystem::path file;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        std::unique_ptr<_Mix_Music, MusicDeleter> music;
    };

    Clip* Find(std::string_view path, bool asMusic);
    void Apply();

    bool device_ = false;
    bool soundOn_ = true, musicOn_ = true;
    bool appPaused_ = false;
    bool wanted_ = false;   // PlayMusic called and not stopped since
    bool started_ = false;  // the mixer holds the current music (playing or paused)
    std::string music_;
    std::unordered_map<std::string, Clip> clips_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace dv
