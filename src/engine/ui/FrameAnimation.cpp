/*
 * Turns play time into a frame index and hands that frame's path to the SpriteRenderer and the
 * Image on the same object. Awake holds a fixed frame or starts play; from then on Update adds the
 * world's delta time, FrameAt maps the sum to an index, and Show passes it on only when it differs
 * from current_. A one-shot play ends itself in Update and then runs its listeners.
 */
#include "engine/ui/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace dv {

DV_REGISTER_COMPONENT(FrameAnimation);

void FrameAnimation::Describe(PropertyTable<FrameAnimation>& t) {
    using F = FrameAnimation;
    t.Add("frames", &F::frames_)
        .Add("folder", &F::folder_)
        .Add("frameCount", &F::frameCount_)
        .Add("frameRate", &F::frameRate_)
        .Add("loop", &F::loop_)
        .Add("frame", &F::frame_);
}

int FrameAnimation::FrameAt(double seconds, int frameCount, float frameRate, bool loop) {
    if (frameCount <= 0) return -1;
    if (frameRate <= 0 || !std::isfinite(seconds) || seconds <= 0) return 0;
    // A hair of slack so that t = n / rate, which floating point may land just under, shows frame n.
    const auto step = static_cast<int64_t>(std::floor(seconds * frameRate + 1e-6));
    // At 12 frames a second with 6 frames, 0.75 s is step 9: looping shows frame 3 (9 % 6), a
    // one-shot stays on frame 5.
    return loop ? static_cast<int>(step % frameCount)
                : static_cast<int>(std::min<int64_t>(step, frameCount - 1));
}

void FrameAnimation::SetFrames(std::vector<std::string> paths) {
    frames_.clear();
    // Forgets the shown index; otherwise Show would skip a new picture that has the same index as
    // the old one.
    current_ = -1;
    for (auto& p : paths) frames_.push_back({std::move(p)});
}

int FrameAnimation::FrameCount() const {
    return frames_.empty() ? std::max(frameCount_, 0) : static_cast<int>(frames_.size());
}

std::string FrameAnimation::FramePath(int index) const {
    if (!frames_.empty()) return frames_.at(static_cast<size_t>(index)).path;
    return folder_ + "/" + std::to_string(index);
}

void FrameAnimation::Awake() {
    if (frame_ >= 0)
        ShowFrame(frame_);
    else
        Play();
}

void FrameAnimation::ShowFrame(int index) {
    playing_ = false;
    if (FrameCount() == 0) return;
    Show(std::clamp(index, 0, FrameCount() - 1));
}

void FrameAnimation::Play() {
    playing_ = FrameCount() > 0;
    elapsed_ = 0;
    if (playing_) Show(0);
}

// A looping one shows the frame its time gives; a one-shot's last frame runs its completion.
double FrameAnimation::NextFrameNeeded(double now) {
    if (!playing_ || loop_) return kNoFrameNeeded;
    if (frameRate_ <= 0) return now;
    // The moment the last frame is due: 6 frames at 12 a second with 0.25 s played gives now +
    // 5/12 - 0.25, about 0.17 s ahead.
    return now + std::max(0.0, (FrameCount() - 1) / static_cast<double>(frameRate_) - elapsed_);
}

void FrameAnimation::Update() {
    if (!playing_) return;
    elapsed_ += GetWorld().DeltaTime();
    const int count = FrameCount();
    Show(FrameAt(elapsed_, count, frameRate_, loop_));
    if (!loop_ && current_ == count - 1) {
        // Cleared before the listeners run, so one that calls Play again is not stopped
        // afterwards.
        playing_ = false;
        onComplete_.Invoke();
    }
}

void FrameAnimation::Show(int index) {
    if (index == current_ || index < 0) return;
    current_ = index;
    const std::string path = FramePath(index);
    if (auto* sprite = GetGameObject().GetComponent<SpriteRenderer>()) sprite->SetSprite(path);
    if (auto* image = GetGameObject().GetComponent<Image>()) image->SetSprite(path);
}

}  // namespace dv
