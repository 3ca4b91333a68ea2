/*
 * Adds one glow picture, runs its growth and its fade side by side, and leaves its removal to
 * SelfDestroy.
 */
#include "effects/FlashEffect.h"

#include "effects/SelfDestroy.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv::FlashEffect {

namespace {
constexpr float kStartFactor = 0.3f;
}  // namespace

GameObject& Play(GameObject& parent, Vector2 at, const Look& look) {
    Scheduler& scheduler = Scheduler::Of(parent.GetWorld());
    GameObject& glow =
        EffectPicture::Add(parent, "Flash", kGlow, at, look.sortingOrder, look.space, look.tint);
    // A look with scale 1.6 starts at 0.48 and grows to 1.6, while the alpha falls from the tint's
    // own value to 0.
    glow.GetTransform().SetLocalScale(look.scale * kStartFactor);
    scheduler.Scale(glow, {look.scale, look.scale}, look.seconds).SetEase(Ease::OutQuad);
    EffectPicture::Fade(scheduler, glow, 0, look.seconds).SetEase(Ease::InQuad);
    SelfDestroy::Attach(glow, look.seconds);
    return glow;
}

}  // namespace dv::FlashEffect
