/*
 * Play gives the rays a fixed life, with both fades and the turn scheduled up front and
 * SelfDestroy ending it. Show leaves them turning without an end, and Hide later adds the fade and
 * the SelfDestroy that Play sets at once.
 */
#include "effects/Spotlight.h"

#include <algorithm>

#include "effects/SelfDestroy.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv::Spotlight {

namespace {
constexpr double kFadeSeconds = 0.25;
constexpr float kDegreesPerSecond = 40;
}  // namespace

GameObject& Play(GameObject& parent, Vector2 at, const Look& look) {
    Scheduler& scheduler = Scheduler::Of(parent.GetWorld());
    GameObject& rays =
        EffectPicture::Add(parent, "Spotlight", kRays, at, look.sortingOrder, look.space, look.tint);
    rays.GetTransform().SetLocalScale(look.scale);
    EffectPicture::SetAlpha(rays, 0);
    // The fades never take more than two thirds of the time: 0.6 s gives 0.2 s in, 0.2 s at full
    // and 0.2 s out.
    const double fade = std::min(kFadeSeconds, look.seconds / 3);
    EffectPicture::Fade(scheduler, rays, look.tint.a, fade);
    EffectPicture::Fade(scheduler, rays, 0, fade).SetDelay(look.seconds - fade);
    // The angle grows with the time to keep the speed constant: 1.5 s turns the rays by -60
    // degrees.
    scheduler.Rotate(rays, -kDegreesPerSecond * static_cast<float>(look.seconds), look.seconds).SetRelative();
    SelfDestroy::Attach(rays, look.seconds);
    return rays;
}

GameObject& Show(GameObject& parent, Vector2 at, const Look& look) {
    Scheduler& scheduler = Scheduler::Of(parent.GetWorld());
    GameObject& rays =
        EffectPicture::Add(parent, "Spotlight", kRays, at, look.sortingOrder, look.space, look.tint);
    rays.GetTransform().SetLocalScale(look.scale);
    EffectPicture::SetAlpha(rays, 0);
    EffectPicture::Fade(scheduler, rays, look.tint.a, kFadeSeconds);
    // A whole turn a loop: the restart lands where the turn began.
    scheduler.Rotate(rays, -360, 360 / kDegreesPerSecond).SetRelative().SetLoops(-1, LoopType::Restart);
    return rays;
}

void Hide(GameObject& rays) {
    // A SelfDestroy means the rays are already due to go, from Play or an earlier Hide, so a
    // second call changes nothing.
    if (rays.GetComponent<SelfDestroy>()) return;
    EffectPicture::Fade(Scheduler::Of(rays.GetWorld()), rays, 0, kFadeSeconds);
    SelfDestroy::Attach(rays, kFadeSeconds);
}

}  // namespace dv::Spotlight
