#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Property.h"

namespace dv {

// A picture that steps through frames: the listed `frames`, or `frameCount`
// numbered pictures in a folder ("Images/Effects/Star" → ".../Star/0", "/1", …).
// It shows one fixed frame (`frame` ≥ 0) or plays at `frameRate` frames a
// second, looping or stopping on the last frame. It sets the sprite of the
// SpriteRenderer or Image on its object, so it works in the world and on a
// canvas alike.
class FrameAnimation : public Behaviour {
public:
    static void Describe(PropertyTable<FrameAnimation>& t);

    // The frame shown `seconds` after the start of play.
    static int FrameAt(double seconds, int frameCount, float frameRate, bool loop);

    void SetFrames(std::vector<std::string> paths);
    void SetFolder(std::string folder, int frameCount) {
        folder_ = std::move(folder), frameCount_ = frameCount, frames_.clear(), current_ = -1;
    }
    void SetFrameRate(float rate) { frameRate_ = rate; }
    void SetLoop(bool loop) { loop_ = loop; }

    int FrameCount() const;
    std::string FramePath(int index) const;
    int CurrentFrame() const { return current_; }
    // Holds one frame (clamped to the frames there are) and stops playing.
    void ShowFrame(int index);
    // Plays from the first frame.
    void Play();
    bool Playing() const { return playing_; }
    // Runs when a play that does not loop reaches its last frame.
    void AddCompleteListener(const Object* owner, std::function<void()> fn) {
        onComplete_.Add(owner, std::move(fn));
    }

protected:
    void Awake() override;
    void Update() override;
    double NextFrameNeeded(double now) override;

private:
    void Show(int index);

    std::vector<ResourcePath> frames_;
    std::string folder_;
    int frameCount_ = 0;
    float frameRate_ = 12;
    bool loop_ = true;
    int frame_ = -1;  // from the template: a fixed frame, or -1 to play

    CallbackList<> onComplete_;
    bool playing_ = false;
    double elapsed_ = 0;
    int current_ = -1;
};

}  // namespace dv
