/*
 * Places the expedition picture purely from a number of seconds. Awake records where each picture
 * rests and how large it is, Update adds frame time while running, and ShowAt turns the total into
 * positions, so the same seconds give the same picture. The recorded starts must therefore be
 * taken before ShowAt first moves anything. Stopping keeps the elapsed time, and the next run
 * carries on from there.
 */
#include "progression/expeditions/BackgroundExpedition.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace dv {
namespace {

constexpr float kCloudEndScale = 0.5f;

struct Cycle {
    bool swapped;  // odd rounds: the partners have traded places
    double t;      // seconds into the round
};

// Splits time into whole rounds and the rest. With a period of 20, 45 seconds is round 2 with 5
// left over, not swapped; 25 seconds is round 1, swapped. The period must be above zero.
Cycle CycleAt(double seconds, double period) {
    const double round = std::floor(seconds / period);
    return {std::fmod(round, 2.0) != 0, seconds - round * period};
}

void Place(const Handle<RectTransform>& picture, Vector2 at) {
    if (RectTransform* rect = picture.Get()) rect->SetAnchoredPosition(at);
}

Vector2 Lerp(Vector2 a, Vector2 b, double f) {
    const auto t = static_cast<float>(std::clamp(f, 0.0, 1.0));
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

void BackgroundExpedition::Describe(PropertyTable<BackgroundExpedition>& t) {
    using B = BackgroundExpedition;
    t.Add("LeapfrogPictures", &B::LeapfrogPictures)
        .Add("SceneryPictures", &B::SceneryPictures)
        .Add("Clouds", &B::Clouds)
        .Add("CloudTarget", &B::CloudTarget);
}

DV_REGISTER_COMPONENT(BackgroundExpedition);

void BackgroundExpedition::Awake() {
    const auto starts = [](const std::vector<Handle<RectTransform>>& pictures, std::vector<Start>& out) {
        // An empty handle still gets an entry, so that a start keeps the index of its picture.
        for (const auto& picture : pictures)
            out.push_back(picture ? Start{picture->AnchoredPosition(), picture->Size()} : Start{});
    };
    starts(LeapfrogPictures, leapfrogStarts_);
    starts(SceneryPictures, sceneryStarts_);
    starts(Clouds, cloudStarts_);
    ShowAt(0);
}

std::optional<LocalRect> BackgroundExpedition::ClipArea() const {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return rect->Rect();
    return std::nullopt;
}

void BackgroundExpedition::SetRunning(bool running) {
    running_ = running;
}

void BackgroundExpedition::Update() {
    if (!running_) return;
    elapsed_ += GetWorld().DeltaTime();
    ShowAt(elapsed_);
}

void BackgroundExpedition::ShowAt(double seconds) {
    // Each pair shares the first picture's resting place: one picture moves
    // up out of it by its height while its partner moves up into it from
    // below; then they trade.
    for (size_t i = 0; i + 1 < LeapfrogPictures.size() && i + 1 < leapfrogStarts_.size(); i += 2) {
        const Start& s = leapfrogStarts_[i];
        // The lower bound keeps a picture of no height from dividing by zero. A height of 1000
        // gives 15 seconds; at 18 seconds the pair has swapped and the second picture stands 200
        // above the rest, the first 800 below it.
        const double period = std::max(1e-3, s.size.y * kLeapfrogSecondsPerUnit);
        const Cycle c = CycleAt(seconds, period);
        const auto shift = static_cast<float>(c.t / period * s.size.y);
        const Vector2 leaving{s.position.x, s.position.y + shift};
        const Vector2 coming{s.position.x, s.position.y - s.size.y + shift};
        Place(LeapfrogPictures[c.swapped ? i + 1 : i], leaving);
        Place(LeapfrogPictures[c.swapped ? i : i + 1], coming);
    }
    // A scenery tree slides off diagonally, towards the road and down, while
    // its partner waits off to the side and comes in to the resting place.
    for (size_t i = 0; i + 1 < SceneryPictures.size() && i + 1 < sceneryStarts_.size(); i += 2) {
        const Start& s = sceneryStarts_[i];
        // The sign puts the waiting place outward and the exit inward on either side: at x -300
        // and width 90 the partner waits at -390 and the leaving tree ends at -270.
        const float width = s.position.x < 0 ? s.size.x : -s.size.x;
        const Cycle c = CycleAt(seconds, kSceneryOutSeconds);
        const Vector2 out{s.position.x + width / 3, s.position.y - s.size.y};
        const Vector2 aside{s.position.x - width, s.position.y};
        Place(SceneryPictures[c.swapped ? i + 1 : i], Lerp(s.position, out, c.t / kSceneryOutSeconds));
        // The factor is negative until the delay has passed and Lerp clamps it, so the partner
        // waits. 13 + 7 seconds fill the round of 20, so it is at rest just when the roles swap.
        Place(SceneryPictures[c.swapped ? i : i + 1],
              Lerp(aside, s.position, (c.t - kSceneryInDelay) / kSceneryInSeconds));
    }
    const Vector2 target = CloudTarget ? CloudTarget->AnchoredPosition() : Vector2{};
    for (size_t i = 0; i < Clouds.size() && i < cloudStarts_.size() && i < std::size(kCloudSeconds); ++i) {
        RectTransform* cloud = Clouds[i].Get();
        if (!cloud) continue;
        // Each cloud loops on its own time: 7.5 seconds into 15 it is halfway, at scale 0.75 and
        // alpha 0.5, and it has faded out by the time it starts over.
        const double f = std::fmod(seconds, kCloudSeconds[i]) / kCloudSeconds[i];
        cloud->SetAnchoredPosition(Lerp(cloudStarts_[i].position, target, f));
        cloud->GetTransform().SetLocalScale(1.f + (kCloudEndScale - 1.f) * static_cast<float>(f));
        if (auto* image = cloud->GetGameObject().GetComponent<Image>()) {
            Color colour = image->GetColor();
            colour.a = static_cast<float>(1 - f);
            image->SetColor(colour);
        }
    }
}

}  // namespace dv
