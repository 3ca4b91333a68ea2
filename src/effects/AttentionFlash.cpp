/*
 * Pulses a glow picture on a target for as long as it is switched on. Attach builds the glow once,
 * inactive; SetOn shows it and starts two endless yoyo tweens, one for alpha and one for scale,
 * with equal length and easing so they rise and fall together.
 */
#include "effects/AttentionFlash.h"

#include "effects/FlashEffect.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

namespace {
constexpr float kBrightest = 0.9f;
constexpr float kSmallest = 0.8f;
}  // namespace

AttentionFlash& AttentionFlash::Attach(GameObject& target, const Look& look) {
    auto* flash = target.AddComponent<AttentionFlash>();
    flash->look_ = look;
    GameObject& glow = EffectPicture::Add(target, "AttentionGlow", FlashEffect::kGlow, look.at,
                                          look.sortingOrder, look.space);
    glow.SetActive(false);
    flash->glow_ = &glow;
    return *flash;
}

void AttentionFlash::SetOn(bool on) {
    // Repeating the current state leaves a running pulse undisturbed.
    if (on == on_) return;
    on_ = on;
    GameObject* glow = glow_.Get();
    if (!glow) return;
    pulse_.Kill();
    swell_.Kill();
    glow->SetActive(on);
    if (!on) return;
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    EffectPicture::SetAlpha(*glow, 0);
    // With a look scale of 2, the glow swings between 1.6 and 2.
    glow->GetTransform().SetLocalScale(look_.scale * kSmallest);
    pulse_ = EffectPicture::Fade(scheduler, *glow, kBrightest, kPulseSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
    swell_ = scheduler.Scale(*glow, {look_.scale, look_.scale}, kPulseSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace dv
